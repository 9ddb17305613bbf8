/*
 * Answers the desktop host's questions about the network, the time zone and the save folder from
 * POSIX calls and environment variables. The public functions keep no state, and each falls back
 * on a usable answer when the system gives none.
 */
#include "platform/host/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cstdlib>
#include <ctime>

namespace spud {
namespace {

// The system lists an entry per address, and some entries have a null address.
bool IsConnected(const ifaddrs& entry) {
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    const bool running = (entry.ifa_flags & IFF_RUNNING) && !(entry.ifa_flags & IFF_LOOPBACK);
    return running && (family == AF_INET || family == AF_INET6);
}

}  // namespace

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    // A system that will not say must not lock the player out of the game.
    if (getifaddrs(&list) != 0) return true;
    bool connected = false;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) connected |= IsConnected(*entry);
    freeifaddrs(list);
    return connected;
}

int LocalUtcOffsetSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_gmtoff counts seconds east of UTC, daylight saving included: two hours ahead gives 7200.
    return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::string DefaultSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules say to ignore a relative path.
    if (data && data[0] == '/') return std::string(data) + "/spudline";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/spudline";
}

}  // namespace spud
