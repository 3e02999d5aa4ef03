#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace questory {

// The character card's way into the print flow: opens the system print dialog for one
// character's sheet and reports how it ended.
class CharacterSheetPrinter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)

public:
    explicit CharacterSheetPrinter(QObject *parent = nullptr);

    bool isBusy() const { return m_busy; }

    // character: a Character value. italian: the display language is Italian.
    // Ignored while a dialog is already open.
    Q_INVOKABLE void print(const QVariant &character, bool italian);

Q_SIGNALS:
    // "completed" or "cancelled".
    void finished(const QString &outcome);
    // The error's message, for the card's pdfExportFailed text.
    void failed(const QString &message);
    void busyChanged();

private:
    void setBusy(bool busy);

    bool m_busy = false;
};

} // namespace questory
