#pragma once

#include "shell/singleton.h"

namespace spud {

class OpenCloseCheckForPotatoLevelUIs;

/// Keeps the first object that carries it for the whole run, and destroys every later one.
class DontDestroy : public Component {
private:
    void Created() override;

    static inline Ref<DontDestroy> obje;  ///< "the object" that is kept
};

/// Hands out what the services scene made and later scenes need. It stands under the persisting root.
class SplashComponents : public Singleton<SplashComponents> {
public:
    Ref<Object> gemCanvas;
    Ref<OpenCloseCheckForPotatoLevelUIs> openCloseCheckForPotatoLevelUIs;
};

}  // namespace spud
