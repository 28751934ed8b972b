// Closing a loopback connection from inside an httplib handler, which is given
// no socket: the socket is found among the process's descriptors by its two
// ports and shut down, so the client sees the connection end without a reply.
#pragma once

namespace server_host {

// Shuts down the TCP socket whose local port is localPort and whose peer port
// is remotePort. httplib closes the descriptor itself afterwards. False when no
// such socket exists.
bool dropConnection(int localPort, int remotePort);

}  // namespace server_host
