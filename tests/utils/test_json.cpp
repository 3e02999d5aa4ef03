#include "utils/json.h"

#include <QRandomGenerator>
#include <QTest>

using namespace questory;

namespace {

std::string longText(QRandomGenerator &rng, int length)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    std::string text(size_t(length), 'A');
    for (auto &c : text)
        c = alphabet[rng.bounded(int(sizeof alphabet) - 1)];
    return text;
}

// The reference answer: the general-purpose parser on the untouched text.
std::optional<Json> reference(const std::string &text)
{
    try {
        return Json::parse(text);
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

std::optional<Json> ours(const std::string &text)
{
    try {
        return json::parse(QByteArray::fromStdString(text));
    } catch (const FormatError &) {
        return std::nullopt;
    }
}

// Kept out of the test class: moc misreads some raw strings inside a class body.
const std::pair<const char *, const char *> shapes[] = {
    {"array of records", R"([{"id":"a","avatarData":"%L"},{"id":"b","avatarData":null}])"},
    {"long key", R"({"%L":1,"x":"%L"})"},
    {"escaped quote inside", "[\"%L\\\"%L\"]"},
    {"escaped backslash at end", "[\"%L\\\\\",\"%L\"]"},
    {"non-ascii", "[\"%L\u00e9%L\"]"},
    {"raw newline is invalid", "[\"%L\n%L\"]"},
    {"escaped nul", "[\"\\u0000%L\",\"%L\"]"},
    {"unterminated", "[\"%L"},
    {"space before colon", "{\"%L\"  :  \"%L\"}"},
    {"nested", R"({"a":[["%L"],{"b":"%L"}],"c":"%L"})"},
};

} // namespace

class JsonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Documents with long strings as values, as keys, with escapes, non-ASCII and
    // control characters read exactly as the general-purpose parser reads them.
    void longStringsReadAsThePlainParserReadsThem_data()
    {
        QTest::addColumn<QString>("shape");
        for (const auto &[name, shape] : shapes)
            QTest::newRow(name) << QString::fromUtf8(shape);
    }
    void longStringsReadAsThePlainParserReadsThem()
    {
        QFETCH(QString, shape);
        QRandomGenerator rng(3);
        std::string text = shape.toStdString();
        for (size_t at = text.find("%L"); at != std::string::npos; at = text.find("%L"))
            text.replace(at, 2, longText(rng, 600));
        QCOMPARE(ours(text), reference(text));
    }

    void damagedTextAgreesWithThePlainParser()
    {
        QRandomGenerator rng(11);
        for (int round = 0; round < 2000; ++round) {
            std::string text = "[";
            for (int i = 0, n = 1 + rng.bounded(4); i < n; ++i) {
                if (i)
                    text += ',';
                text += "{\"id\":\"" + std::to_string(i) + "\",\"avatarData\":\"" + longText(rng, 256 + rng.bounded(400)) + "\",\"n\":3}";
            }
            text += ']';
            for (int k = 0, n = rng.bounded(4); k < n; ++k) {
                const size_t at = size_t(rng.bounded(int(text.size())));
                switch (rng.bounded(3)) {
                case 0: text.erase(at, 1); break;
                case 1: text.insert(at, 1, "\"\\:,{}[] \n"[rng.bounded(10)]); break;
                default: text.resize(at); break;
                }
            }
            const auto expected = reference(text);
            const auto actual = ours(text);
            QVERIFY2(actual == expected, text.c_str());
        }
    }
};

QTEST_GUILESS_MAIN(JsonTest)
#include "test_json.moc"
