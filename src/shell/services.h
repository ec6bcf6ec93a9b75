#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velmora::shell {

class GameRoot;

/// Starts each outside service that the platform has.
void startServices(GameRoot& root);
/// Delivers the services' answers; run between frames.
void pollServices(GameRoot& root);

/// Linking a profile, wherever the player asks for it: the profile is asked for this many frames after the
/// sign-in, and then awaited for so many more, at the 30 frames a second of the pages that link it.
inline constexpr int profileAskedAfterFrames = 120;
inline constexpr int profileAwaitedFrames = 360;

void logInFacebook(GameRoot& root);
/// `answered` is told whether a profile came, after its id has been taken and stored.
void getFacebookProfile(GameRoot& root, std::function<void(bool linked)> answered);
/// Asks for the profile and tells `answered` its id, or nothing if none came, without taking it.
void requestFacebookProfile(GameRoot& root, std::function<void(std::optional<std::string> id)> answered);
/// The game's saves go to the server under this profile from now on, in this run and the next.
void linkFacebookProfile(GameRoot& root, const std::string& id);
void loadfacebookProfileId(GameRoot& root);

/// Shows an advert for the get-cash panel's reward: a network's or, in its turn, our own video, which is
/// started by `GameRoot::ourAdsGo`.
void adMobileCheck(GameRoot& root);

}  // namespace velmora::shell
