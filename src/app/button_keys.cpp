/*
 * Lets Enter and Return activate the focused button the way Space does. An event filter on the
 * window swallows the Enter press and release and sends the window a synthetic Space press and
 * release instead. The press records the button and which Enter key started it, so only the
 * matching release sends Space's release. Auto-repeats are swallowed while a press is pending.
 * setWindow moves the filter between windows and drops any pending press.
 */
#include "app/button_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>

namespace questory {

namespace {

bool isEnter(const QKeyEvent &event)
{
    // Keypad Enter carries KeypadModifier, so that flag is removed before requiring no modifiers;
    // Shift+Return or Ctrl+Enter pass through unchanged.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

void sendSpace(QQuickWindow *window, QEvent::Type type)
{
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(window, &space);
}

} // namespace

ButtonKeys::ButtonKeys(QObject *parent)
    : QObject(parent)
{
}

ButtonKeys::~ButtonKeys()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

void ButtonKeys::setWindow(QQuickWindow *window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    m_pressed = nullptr;
    if (m_window)
        m_window->installEventFilter(this);
    Q_EMIT windowChanged();
}

QQuickItem *ButtonKeys::focusedButton() const
{
    QQuickItem *item = m_window ? m_window->activeFocusItem() : nullptr;
    // Only enabled, visible items derived from Qt Quick's abstract button qualify; any other
    // focused item keeps the Enter key.
    if (!item || !item->inherits("QQuickAbstractButton") || !item->isEnabled() || !item->isVisible())
        return nullptr;
    return item;
}

bool ButtonKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isEnter(*key))
        return QObject::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        if (key->isAutoRepeat())
            return m_pressed != nullptr; // held down: one press, as with Space
        QQuickItem *button = focusedButton();
        // Returning false leaves Enter to whatever item has focus.
        if (!button)
            return false;
        m_pressed = button;
        m_pressedKey = key->key();
        sendSpace(m_window, QEvent::KeyPress);
        return true;
    }

    // A release with no recorded press, or of the other Enter key than the one pressed, passes
    // through.
    if (key->isAutoRepeat() || !m_pressed || key->key() != m_pressedKey)
        return false;
    m_pressed = nullptr;
    sendSpace(m_window, QEvent::KeyRelease);
    return true;
}

} // namespace questory
