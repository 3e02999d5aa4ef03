#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace questory {

// The one channel through which screens and services put a transient message on the
// window's message bar. Screens call show(); the message bar listens to shown().
class MessageHub : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Messages)
    QML_SINGLETON
    Q_PROPERTY(QString lastMessage READ lastMessage NOTIFY shown)

public:
    // No default constructor: QML would build its own instance instead of taking this one.
    explicit MessageHub(QObject *parent);

    // Shows text as it is.
    Q_INVOKABLE void show(const QString &text);
    // Shows a failure's text wrapped in the catalogue's "errorMessage".
    Q_INVOKABLE void showError(const QString &errorText);

    QString lastMessage() const { return m_lastMessage; }

    // The instance handed to QML; set once by the start-up wiring.
    static void setInstance(MessageHub *instance);
    static MessageHub *create(QQmlEngine *, QJSEngine *);

Q_SIGNALS:
    void shown(const QString &text);

private:
    QString m_lastMessage;
};

} // namespace questory
