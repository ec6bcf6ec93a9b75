#pragma once

#include <memory>

#include "platform/services.h"
#include "platform/settings.h"

namespace velmora::desktop {

/// The outside services of a desktop: signing in yields the profile id of the settings, if they have one.
/// The other five are missing.
class DesktopServices {
public:
    explicit DesktopServices(const platform::Settings& settings);

    const platform::Services& services() const { return services_; }

private:
    std::unique_ptr<platform::SocialNetwork> social_;
    platform::Services services_;
};

}  // namespace velmora::desktop
