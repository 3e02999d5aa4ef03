#include "app/key_sequence_text.h"

#include <QKeySequence>

namespace questory {

KeySequenceText::KeySequenceText(QObject *parent)
    : QObject(parent)
{
}

QString KeySequenceText::nativeText(const QVariant &sequence)
{
    QKeySequence keys;
    // StandardKey values reach us from QML as numbers; portable texts as strings.
    if (sequence.typeId() == QMetaType::QString)
        keys = QKeySequence::fromString(sequence.toString(), QKeySequence::PortableText);
    else if (sequence.canConvert<int>())
        keys = QKeySequence(static_cast<QKeySequence::StandardKey>(sequence.toInt()));
    return keys.toString(QKeySequence::NativeText);
}

} // namespace questory
