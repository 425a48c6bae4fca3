#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace skarnel {

class EmbeddedServer;

// The whole game, wired together and at its first scene. Destroy it and make another on the same folder to restart.
class Application {
 public:
  // Throws, with one line for the player, when the assets, the settings or the data folder cannot be used.
  explicit Application(const Options& options);

  Engine& GetEngine() { return m_engine; }
  // Null when the game plays through a remote server.
  EmbeddedServer* BuiltInServer() const { return m_builtInServer; }

 private:
  void ProvideNetwork(const Options& options);

  Engine m_engine;
  EmbeddedServer* m_builtInServer = nullptr;
};

}  // namespace skarnel
