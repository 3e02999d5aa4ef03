#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

namespace questory {

// Lets Enter and Return press the focused button of a window, the way Space does:
// desktop users expect both. The keys become a Space press and release for the button,
// so checkable buttons, switches and actions behave exactly as with Space. Text fields
// and drop-downs, which use Enter themselves, are not buttons and keep it; a shortcut
// on Enter (a dialog's accept) still comes first.
class ButtonKeys : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit ButtonKeys(QObject *parent = nullptr);
    ~ButtonKeys() override;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

Q_SIGNALS:
    void windowChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickItem *focusedButton() const;

    QPointer<QQuickWindow> m_window;
    // The button an Enter press went to, until its release.
    QPointer<QQuickItem> m_pressed;
    int m_pressedKey = 0;
};

} // namespace questory
