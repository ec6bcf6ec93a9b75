#include "shell/services.h"

namespace velmora::shell {

void startServices(GameRoot&) {}
void logInFacebook(GameRoot&) {}
void getFacebookProfile(GameRoot&, std::function<void(bool)>) {}
void loadfacebookProfileId(GameRoot&) {}
void adMobileCheck(GameRoot&) {}

}  // namespace velmora::shell
