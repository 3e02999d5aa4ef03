// The bundled SRD catalogue as tools/convert_srd_monsters.py writes it, checked against
// the Italian translation tables that expect its names, sizes and types.

#include "data/italian_dnd_terms.h"
#include "utils/json.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>

using namespace questory;

class TestSrdCatalogueTerms : public QObject
{
    Q_OBJECT

private:
    Json m_catalogue;

private Q_SLOTS:
    void initTestCase()
    {
        QFile file(QStringLiteral(QUESTORY_SRD_CATALOGUE));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        m_catalogue = json::parse(file.readAll());
        QVERIFY(m_catalogue.is_array());
    }

    void entriesHaveTheTemplateForm()
    {
        QCOMPARE(m_catalogue.size(), size_t(322));
        const std::vector<std::string> keys = {"id", "name", "ac", "hp", "dexMod",
                                               "challengeRating", "size", "type", "isCustom"};
        QSet<QString> ids;
        for (const Json &monster : m_catalogue) {
            QVERIFY(monster.is_object());
            std::vector<std::string> found;
            for (const auto &member : monster.items())
                found.push_back(member.key());
            QVERIFY2(found == keys, monster.dump().c_str());
            QVERIFY(monster["ac"].is_number_integer() && monster["hp"].is_number_integer()
                    && monster["dexMod"].is_number_integer());
            QVERIFY(monster["challengeRating"].is_string());
            QVERIFY(monster["isCustom"] == Json(false));
            const QString id = json::toQString(monster["id"]);
            QVERIFY2(!id.isEmpty() && !ids.contains(id), qPrintable(id));
            ids.insert(id);
        }
    }

    void dexterityModifierRoundsDown()
    {
        // Aboleth has DEX 9 (-1), Will-o'-Wisp DEX 28 (+9), Acolyte DEX 10 (+0).
        QMap<QString, int> expected{{"aboleth", -1}, {"will-o-wisp", 9}, {"acolyte", 0}};
        for (const Json &monster : m_catalogue) {
            const QString id = json::toQString(monster["id"]);
            if (expected.contains(id))
                QCOMPARE(monster["dexMod"].get<int>(), expected.take(id));
        }
        QVERIFY(expected.isEmpty());
    }

    void everyListedNameIsInTheCatalogue()
    {
        QSet<QString> names;
        for (const Json &monster : m_catalogue)
            names.insert(json::toQString(monster["name"]));
        const QStringList listed = ItalianDndTerms::listedMonsterNames();
        QCOMPARE(listed.size(), 165 + 62);
        for (const QString &name : listed)
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    void everySizeAndTypeHasAnItalianForm()
    {
        for (const Json &monster : m_catalogue) {
            const QString size = json::toQString(monster["size"]);
            const QString type = json::toQString(monster["type"]);
            QVERIFY2(ItalianDndTerms::monsterSize(size, true) != size, qPrintable(size));
            QVERIFY2(ItalianDndTerms::monsterType(type, true) != type, qPrintable(type));
        }
    }
};

QTEST_GUILESS_MAIN(TestSrdCatalogueTerms)
#include "test_srd_catalogue_terms.moc"
