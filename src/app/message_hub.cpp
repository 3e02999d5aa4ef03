/*
 * Each message is kept as lastMessage and then emitted through shown(). A static guarded pointer
 * holds the hub that create() passes to QML.
 */
#include "app/message_hub.h"

#include "utils/qml_singleton.h"

#include <QQmlEngine>

namespace questory {

namespace {
// QPointer, so it reads null once the hub is destroyed.
QPointer<MessageHub> s_instance;
}

MessageHub::MessageHub(QObject *parent)
    : QObject(parent)
{
}

void MessageHub::show(const QString &text)
{
    m_lastMessage = text;
    Q_EMIT shown(text);
}

void MessageHub::showError(const QString &errorText)
{
    show(qtTrId("errorMessage").arg(errorText));
}

void MessageHub::setInstance(MessageHub *instance)
{
    s_instance = instance;
}

MessageHub *MessageHub::create(QQmlEngine *, QJSEngine *)
{
    return handOverSingleton(s_instance.data(), "Messages");
}

} // namespace questory
