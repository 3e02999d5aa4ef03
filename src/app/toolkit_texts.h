#pragma once

#include <QTranslator>

namespace questory {

// The standard texts of the toolkit-level pieces the screens share (about box, licence
// page, date picker, back button), in the five interface languages. Looked up by id
// like the message catalogue (qsTrId("toolkitViewLicenses")), and installed beside it
// so that a language switch retranslates them too.
class ToolkitTexts : public QTranslator
{
    Q_OBJECT

public:
    explicit ToolkitTexts(QObject *parent = nullptr);

    // A supported language code ("de", "en", "es", "fr", "it"); anything else gives English.
    void setLanguage(const QString &languageCode);
    QString language() const { return m_language; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QString m_language = QStringLiteral("en");
};

} // namespace questory
