/*
 * Declares the makers of the connector, game manager and ad manager templates, with default
 * arguments for the first two.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "protocol/wire.h"

namespace skarnel {

// Templates for the GameInitializer.
Template ServerConnectorTemplate(std::string host = {}, int port = protocol::kDefaultPort);
Template GameManagerTemplate(std::function<void()> startAnalytics = {});
Template AdmobAdManagerTemplate();

}  // namespace skarnel
