#include "platform/engine/DVResourceRoute.h"

namespace {

struct RouteMarker {
  const char* marker;
  DVResourceRoute route;
};

// Tested in this order: a package path that happens to hold ".pak" further on
// is still a package.
const RouteMarker kRouteMarkers[] = {
    {".apk", DVResourceRoute::Package},
    {".idx", DVResourceRoute::Index},
    {".pak", DVResourceRoute::Archive},
};

}  // namespace

DVResourceRoute resourceRouteOf(const std::string& resourcePath) {
  for (const RouteMarker& entry : kRouteMarkers) {
    if (resourcePath.find(entry.marker) != std::string::npos) return entry.route;
  }
  return DVResourceRoute::Directory;
}
