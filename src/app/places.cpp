#include "app/places.h"

#include "shell/persistence.h"

namespace velmora::app {

void startUp(GameRoot& root) {
    shell::startNewRecord(root);
}

}  // namespace velmora::app
