#pragma once

#include "platform/media.h"

namespace velmora::platform {

class Audio;
class Clock;
class Device;
class Http;
class Store;
class Video;
struct Services;
struct Settings;

/// Everything outside the game, handed in by whoever runs it.
struct Platform {
    const Settings& settings;
    Audio& audio;
    Store& store;
    Http& http;
    Clock& clock;
    Device& device;
    const Services& services;
    Media media = {};
};

}  // namespace velmora::platform
