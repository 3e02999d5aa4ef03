#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace questory {

// Writes a keyboard shortcut the way the platform shows it in menus and tooltips
// ("Ctrl+N" here, "⌘N" on a Mac). Takes what a QML Shortcut's `sequence` takes: a
// StandardKey (its first binding on this platform, as Shortcut uses it) or a portable
// text such as "Ctrl+R". Unknown or unbound keys give an empty text.
class KeySequenceText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit KeySequenceText(QObject *parent = nullptr);

    Q_INVOKABLE static QString nativeText(const QVariant &sequence);
};

} // namespace questory
