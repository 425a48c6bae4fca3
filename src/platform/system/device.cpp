// The plain digest functions: those through the library's providers would start all of its machinery, megabytes that
// the home screen never uses.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "platform/system/device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <openssl/sha.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include "platform/system/files.h"

namespace skarnel::platform {
namespace {

constexpr long kMegabyte = 1024 * 1024;

std::string FirstLineOf(const char* path) {
  const std::string text = ReadFile(path).value_or("");
  return text.substr(0, text.find('\n'));
}

utsname Kernel() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

std::string DesktopDevice::Model() const {
  const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
  return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

std::string DesktopDevice::Name() const { return Kernel().nodename; }

std::string DesktopDevice::UniqueIdentifier() const {
  // The machine's own id is confidential; a digest that no other program shares identifies it just as well.
  const std::string machine = FirstLineOf("/etc/machine-id");
  const std::string seed = "skarnel:" + (machine.empty() ? Name() : machine);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256_CTX context;
  SHA256_Init(&context);
  SHA256_Update(&context, seed.data(), seed.size());
  SHA256_Final(digest.data(), &context);
  return fmt::format("{:02x}", fmt::join(std::span(digest).first(16), ""));
}

std::string DesktopDevice::OperatingSystem() const {
  const utsname kernel = Kernel();
  return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

int DesktopDevice::SystemMemoryMegabytes() const {
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

int DesktopDevice::GraphicsMemoryMegabytes() const {
  const std::string bytes = FirstLineOf("/sys/class/drm/card0/device/mem_info_vram_total");
  return static_cast<int>(std::strtoll(bytes.c_str(), nullptr, 10) / kMegabyte);
}

bool DesktopDevice::IsNetworkReachable() const {
  if (m_serverIsLocal) return true;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // unknown: let the connection itself tell
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
  for (const ifaddrs* link = first; link != nullptr; link = link->ifa_next) {
    const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
    const bool leadsOutside = (link->ifa_flags & IFF_RUNNING) != 0 && (link->ifa_flags & IFF_LOOPBACK) == 0;
    if (leadsOutside && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

}  // namespace skarnel::platform
