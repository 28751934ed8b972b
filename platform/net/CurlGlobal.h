// libcurl's global initialisation, which is not thread-safe and must run once
// per process: both networks call it from their constructors, the worker's on
// the rendering thread and the synchronous one on a shell thread.
#pragma once

namespace dorva_net {

// Initialises libcurl for all features on the first call; later calls wait
// for the first to finish and do nothing. Any thread.
void initCurlOnce();

}  // namespace dorva_net
