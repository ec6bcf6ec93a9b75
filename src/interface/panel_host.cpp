#include "interface/panel_host.h"

namespace velmora::interface {

std::unique_ptr<widgets::Page> makePanel(GameRoot& /*root*/, int number) {
    switch (static_cast<shell::Panel>(number)) {
        default: return nullptr;
    }
}

}  // namespace velmora::interface
