// The module of scenekit_thermo: source of the library's own bitmaps and strings.
#pragma once

class TModule;

TModule* GetScenekitThermoModule();
