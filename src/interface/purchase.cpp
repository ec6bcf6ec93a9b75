/*
 * Charges cash purchases for the panels; when cash is short, it notes the asking panel in
 * fromBuyPage before opening get-cash, and GetCashPanel::leave reopens that panel.
 */
#include "interface/purchase.h"

#include "club/panel_slot.h"
#include "shell/sound.h"

namespace velmora::interface {

bool pay(GameRoot& root, double price, shell::Panel from, shell::Sfx sound) {
    double& cash = root.userVars[key::cash];
    if (!(cash >= price)) {
        root.fromBuyPage = from;
        club::openPanel(root, shell::Panel::GetCash);
        return false;
    }
    cash -= price;
    if (sound != shell::Sfx::None) shell::sfxGo(root, sound);
    return true;
}

}  // namespace velmora::interface
