/*
 * Builds the layers of the interface and publishes them through root.interr for the rest of the
 * club.
 */
#include "club/overlay/interface_layer.h"

#include "club/overlay/announcements.h"
#include "club/overlay/scene_overlay.h"

namespace velmora::club {

using widgets::Holder;

InterfaceLayer::InterfaceLayer(GameRoot& root, Holder::Factory panels, Holder::Factory steps)
    : Widget(root),
      gameplay(add<SceneOverlay>("gameplay", root)),
      achivs(add<AchievementBanner>("achivs", root)),
      backdrop(addGroup("")),
      panell(add<Holder>("panell", root, std::move(panels), Holder::Turning::OnRefresh)),
      dial(add<DialogueBox>("dial", root)),
      tuto(add<Holder>("tuto", root, std::move(steps))),
      fx(add<Flash>("fx")) {
    // Set only after all the parts are built, so their constructors must not reach for the layer
    // through root.interr.
    root.interr = this;
    backdrop.addPicture("ui/backdrop", stage::stageRect);
    backdrop.addShield();
    backdrop.visible = false;
}

}  // namespace velmora::club
