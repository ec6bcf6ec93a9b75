#pragma once

#include <functional>

namespace velmora::shell {

class GameRoot;

/// Starts each outside service that the platform has.
void startServices(GameRoot& root);
/// Delivers the services' answers; run between frames.
void pollServices(GameRoot& root);

void logInFacebook(GameRoot& root);
/// `answered` is told whether a profile came, after its id has been taken and stored.
void getFacebookProfile(GameRoot& root, std::function<void(bool linked)> answered);
void loadfacebookProfileId(GameRoot& root);

/// Shows an advert for the get-cash panel's reward: a network's or, in its turn, our own video, which is
/// started by `GameRoot::ourAdsGo`.
void adMobileCheck(GameRoot& root);

}  // namespace velmora::shell
