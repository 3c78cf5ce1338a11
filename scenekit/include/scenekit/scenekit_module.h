// The module of scenekit: source of the library's own bitmaps and strings.
#pragma once

class TModule;

TModule* GetScenekitModule();
