// What the steps of a dorva-sim run share. The run is single-threaded: every
// step runs on the main thread, which is also the core's rendering thread.
#pragma once

#include <jni.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/server/FakeGameServer.h"

namespace sim {

struct SimOptions {
  // Pictures are written beside this path: dorva-sim-NAME.png in its folder.
  std::string outPath = "dorva-sim.png";
  std::string screen = "home";
  // Empty: the embedded fake server. Otherwise the base URL of a running server.
  std::string serverUrl;
  // The resource path the shell hands over: the generated assets' folder, or
  // any path the file access routes (an archive ".pak", an index ".idx").
  std::string resourcePath = DORVA_ASSETS_DIR "/";
};

// dorva-sim-<name>.png in the folder of the --out path.
std::string picturePathFor(const std::string& outPath, const std::string& name);

struct SimContext {
  explicit SimContext(SimOptions o) : options(std::move(o)), picturePath(picturePathFor(options.outPath, options.screen)) {
    for (size_t alpha = 3; alpha < frame.size(); alpha += 4) frame[alpha] = 255;
  }

  const SimOptions options;
  // Where the screenshot goes.
  const std::string picturePath;
  // The embedded server; null when the run talks to another one.
  std::unique_ptr<server_host::FakeGameServer> server;
  // The game server's base URL, as a platform login hands it to the core.
  std::string baseUrl;
  JNIEnv* env = nullptr;
  // The frame the screenshot is taken of: RGBA, top row first, opaque black
  // until something draws.
  int frameWidth = 960;
  int frameHeight = 540;
  std::vector<uint8_t> frame = std::vector<uint8_t>(static_cast<size_t>(frameWidth) * frameHeight * 4, 0);
  // A step took the picture at its moment (frame holds it) and the run went
  // on: the screenshot writes that picture instead of the last frame.
  bool pictureKept = false;
};

}  // namespace sim
