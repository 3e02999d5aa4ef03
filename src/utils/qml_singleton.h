#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>

namespace questory {

// QML singletons are built by the start-up wiring before any engine loads a screen;
// the engine only receives them and must never delete them.
template<typename T>
T *handOverSingleton(T *instance, const char *qmlName)
{
    if (!instance)
        qFatal("The QML singleton %s was used before the application services were built.", qmlName);
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

} // namespace questory
