#pragma once

#include <string>

namespace skarnel::platform {

// Facts about the machine.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Model() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string UniqueIdentifier() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual int SystemMemoryMegabytes() const = 0;
  virtual int GraphicsMemoryMegabytes() const = 0;  // 0 when unknown
  virtual bool IsNetworkReachable() const = 0;
};

class DesktopDevice : public Device {
 public:
  // A game whose server is on this machine needs no network, so for it the network always counts as reachable.
  explicit DesktopDevice(bool serverIsLocal) : m_serverIsLocal(serverIsLocal) {}

  std::string Model() const override;
  std::string Name() const override;
  std::string UniqueIdentifier() const override;
  std::string OperatingSystem() const override;
  int SystemMemoryMegabytes() const override;
  int GraphicsMemoryMegabytes() const override;
  bool IsNetworkReachable() const override;

 private:
  bool m_serverIsLocal;
};

}  // namespace skarnel::platform
