/*
 * Unit tests for GameSyncMerge. They cover the three-way merge of base, local and cloud record
 * lists, the canonical JSON text used to compare record data, and sameData, which is checked
 * against that text on fixed and on random values. Records are built from compact JSON text and
 * results are turned back into text, so every comparison also covers member order and number
 * kinds. Each merge row gives the expected conflicts and merged lists, across edits, deletions,
 * tombstones, key identity and result order.
 */
#include "services/game_sync_merge.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

using namespace questory;

// Needed so Json can serve as a QTest data column in the sameData rows.
Q_DECLARE_METATYPE(questory::Json)

namespace {

// Records are written in their JSON form: {"type", "id", "data"}, "data" null for a tombstone.
QList<GameSyncRecord> records(const char *text)
{
    // Each element must have "type", "id" and "data"; a null data is passed on as a tombstone.
    QList<GameSyncRecord> list;
    for (const Json &item : Json::parse(text))
        list.append(GameSyncRecord(json::toQString(item["type"]), json::toQString(item["id"]), item["data"]));
    return list;
}

// The exact text of a result list, so member order and number kinds are compared too.
QString text(const QList<GameSyncRecord> &list)
{
    // Members are built in type, id, data order and dumped without blanks, so two lists match only
    // if every record and its data text match exactly.
    Json array = Json::array();
    for (const GameSyncRecord &record : list)
        array.push_back({{"type", record.type().toStdString()}, {"id", record.id().toStdString()}, {"data", record.data()}});
    return QString::fromStdString(array.dump());
}

// Expected lists go through the same parse and dump as results, so spacing in the rows cannot
// cause a mismatch.
QString normalised(const char *listText)
{
    return text(records(listText));
}

} // namespace

class TestGameSyncMerge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void merge_data()
    {
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<QByteArray>("local");
        QTest::addColumn<QByteArray>("cloud");
        QTest::addColumn<QByteArray>("conflicts");
        QTest::addColumn<QByteArray>("merged");

        // x is the base record, xEdited changes only hp, and xTomb is its tombstone.
        const QByteArray x = R"([{"type":"characters","id":"x","data":{"name":"Aria","hp":10}}])";
        const QByteArray xEdited = R"([{"type":"characters","id":"x","data":{"name":"Aria","hp":4}}])";
        const QByteArray xTomb = R"([{"type":"characters","id":"x","data":null}])";
        const QByteArray none = "[]";

        QTest::newRow("all empty") << none << none << none << none << none;
        QTest::newRow("nothing changed") << x << x << x << none << x;
        // Creation on both sides with data that differs only in member order is not a conflict;
        // the merged record keeps the local member order.
        QTest::newRow("same record created on both sides, members reordered")
            << none << QByteArray(R"([{"type":"characters","id":"x","data":{"a":1,"b":2}}])")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"b":2,"a":1}}])") << none
            << QByteArray(R"([{"type":"characters","id":"x","data":{"a":1,"b":2}}])");
        // Different creations conflict: the local record goes to conflicts and nothing is merged
        // for that key.
        QTest::newRow("created on both sides differently")
            << none << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":10}}])")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":12}}])")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":10}}])") << none;
        QTest::newRow("new locally") << none << x << none << none << x;
        QTest::newRow("new in the cloud") << none << none << x << none << x;
        QTest::newRow("edited locally") << x << xEdited << x << none << xEdited;
        QTest::newRow("edited in the cloud") << x << x << xEdited << none << xEdited;
        QTest::newRow("same edit on both sides") << x << xEdited << xEdited << none << xEdited;
        QTest::newRow("edited differently on both sides")
            << x << xEdited << QByteArray(R"([{"type":"characters","id":"x","data":{"name":"Aria","hp":1}}])")
            << xEdited << none;
        // A record present in base but missing locally counts as a local deletion and becomes a
        // tombstone, whereas one missing from the cloud is kept, as the "lost by the cloud, kept"
        // row shows.
        QTest::newRow("deleted locally") << x << none << x << none << xTomb;
        QTest::newRow("local tombstone") << x << xTomb << x << none << xTomb;
        QTest::newRow("cloud tombstone") << x << x << xTomb << none << xTomb;
        QTest::newRow("lost by the cloud, kept") << x << x << none << none << x;
        // An edit on one side against a deletion on the other is a conflict, and the conflict
        // holds the local side, whether that is the edited data or the tombstone.
        QTest::newRow("edited locally, deleted in the cloud") << x << xEdited << xTomb << xEdited << none;
        QTest::newRow("deleted locally, edited in the cloud") << x << none << xEdited << xTomb << none;
        QTest::newRow("deleted on both sides") << x << none << xTomb << none << xTomb;
        // A tombstone whose key is absent from base and cloud is dropped rather than merged.
        QTest::newRow("tombstone known only locally") << none << xTomb << none << none << none;
        // 1 and 1.0 are different data: the local integer counts as an edit of the real in base,
        // so the local record wins.
        QTest::newRow("integer against real")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":1.0}}])")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":1}}])")
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":1.0}}])") << none
            << QByteArray(R"([{"type":"characters","id":"x","data":{"hp":1}}])");
        // Members reordered locally count as unchanged, so the cloud's added member wins and its
        // text is what gets merged.
        QTest::newRow("nested members reordered is no change")
            << QByteArray(R"([{"type":"encounters","id":"e","data":{"c":[{"a":1,"b":[2,{"y":0,"z":1}]}]}}])")
            << QByteArray(R"([{"type":"encounters","id":"e","data":{"c":[{"b":[2,{"z":1,"y":0}],"a":1}]}}])")
            << QByteArray(R"([{"type":"encounters","id":"e","data":{"c":[{"a":1,"b":[2,{"y":0,"z":1}]}],"n":1}}])")
            << none
            << QByteArray(R"([{"type":"encounters","id":"e","data":{"c":[{"a":1,"b":[2,{"y":0,"z":1}]}],"n":1}}])");
        // Arrays compare in order: both sides changed the list, so the local record becomes a
        // conflict.
        QTest::newRow("array order matters")
            << QByteArray(R"([{"type":"sessions","id":"s","data":{"l":[1,2]}}])")
            << QByteArray(R"([{"type":"sessions","id":"s","data":{"l":[2,1]}}])")
            << QByteArray(R"([{"type":"sessions","id":"s","data":{"l":[1,2,3]}}])")
            << QByteArray(R"([{"type":"sessions","id":"s","data":{"l":[2,1]}}])") << none;
        QTest::newRow("same id, different types are different records")
            << none << QByteArray(R"([{"type":"campaigns","id":"1","data":{"n":1}}])")
            << QByteArray(R"([{"type":"sessions","id":"1","data":{"n":2}}])") << none
            << QByteArray(R"([{"type":"campaigns","id":"1","data":{"n":1}},{"type":"sessions","id":"1","data":{"n":2}}])");
        // Merged order follows the first appearance of each key, scanning base, then local, then
        // cloud; a later list cannot move a key already placed.
        QTest::newRow("key order: base, then local, then cloud")
            << QByteArray(R"([{"type":"campaigns","id":"a","data":{}}])")
            << QByteArray(R"([{"type":"campaigns","id":"b","data":{}},{"type":"campaigns","id":"a","data":{}}])")
            << QByteArray(R"([{"type":"campaigns","id":"c","data":{}},{"type":"campaigns","id":"b","data":{}},{"type":"campaigns","id":"a","data":{}}])")
            << none
            << QByteArray(R"([{"type":"campaigns","id":"a","data":{}},{"type":"campaigns","id":"b","data":{}},{"type":"campaigns","id":"c","data":{}}])");
        QTest::newRow("conflicts keep the key order")
            << none
            << QByteArray(R"([{"type":"campaigns","id":"b","data":{"v":1}},{"type":"campaigns","id":"a","data":{"v":1}}])")
            << QByteArray(R"([{"type":"campaigns","id":"a","data":{"v":2}},{"type":"campaigns","id":"b","data":{"v":2}}])")
            << QByteArray(R"([{"type":"campaigns","id":"b","data":{"v":1}},{"type":"campaigns","id":"a","data":{"v":1}}])")
            << none;
        // Within one list a repeated key keeps its first position but takes the data of its last
        // occurrence.
        QTest::newRow("later duplicate wins, first place kept")
            << none
            << QByteArray(R"([{"type":"campaigns","id":"a","data":{"v":1}},{"type":"campaigns","id":"b","data":{}},{"type":"campaigns","id":"a","data":{"v":2}}])")
            << none << none
            << QByteArray(R"([{"type":"campaigns","id":"a","data":{"v":2}},{"type":"campaigns","id":"b","data":{}}])");
    }

    void merge()
    {
        QFETCH(QByteArray, base);
        QFETCH(QByteArray, local);
        QFETCH(QByteArray, cloud);
        QFETCH(QByteArray, conflicts);
        QFETCH(QByteArray, merged);

        const auto result = GameSyncMerge::merge(records(base), records(local), records(cloud));
        // Both lists must match exactly as text.
        QCOMPARE(text(result.conflicts), normalised(conflicts));
        QCOMPARE(text(result.merged), normalised(merged));
    }

    void canonicalJson_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");

        // Canonical text sorts members by key, drops blanks and keeps each number's kind: 1.0
        // stays real and the largest unsigned 64-bit value stays exact.
        QTest::newRow("members sorted, no blanks")
            << QByteArray(R"({ "b" : 1, "a" : [ true, null, "x" ], "C" : { "z" : 1.5, "y" : -2 } })")
            << QByteArray(R"({"C":{"y":-2,"z":1.5},"a":[true,null,"x"],"b":1})");
        QTest::newRow("integer") << QByteArray("1") << QByteArray("1");
        QTest::newRow("real") << QByteArray("1.0") << QByteArray("1.0");
        QTest::newRow("large unsigned") << QByteArray("18446744073709551615") << QByteArray("18446744073709551615");
        QTest::newRow("null") << QByteArray("null") << QByteArray("null");
        QTest::newRow("empty containers") << QByteArray(R"({"l":[],"o":{}})") << QByteArray(R"({"l":[],"o":{}})");
        // Plain literals: a raw string with escaped quotes trips up moc.
        const QByteArray escaped = "\"say \\\"hi\\\"\\\\\\n\\t\\u0001/\"";
        QTest::newRow("escapes") << escaped << escaped;
        QTest::newRow("non-ASCII as itself") << QByteArray(R"("Citt\u00e0")") << QByteArray("\"Citt\xc3\xa0\"");
        // UTF-16 order: a surrogate pair (U+1F600) sorts before U+FF5E, unlike UTF-8 bytes.
        QTest::newRow("code unit order")
            << QByteArray(R"({"\uff5e":1,"\ud83d\ude00":2,"~":3})")
            << QByteArray("{\"~\":3,\"\xf0\x9f\x98\x80\":2,\"\xef\xbd\x9e\":1}");
    }

    void canonicalJson()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        // _canonicalJson returns a std::string, which is compared byte for byte with the expected
        // text.
        QCOMPARE(QByteArray::fromStdString(GameSyncMerge::_canonicalJson(Json::parse(input.toStdString()))),
                 expected);
    }

    // sameData must agree with comparing canonical texts, including where the JSON library
    // itself would call two values equal or different.
    void sameDataAgreesWithCanonicalText_data()
    {
        QTest::addColumn<Json>("a");
        QTest::addColumn<Json>("b");
        QTest::addColumn<bool>("same");

        const auto parse = [](const char *text) { return Json::parse(text); };
        QTest::newRow("members reordered") << parse(R"({"a":1,"b":{"x":[1,{"p":0,"q":1}]}})")
                                           << parse(R"({"b":{"x":[1,{"q":1,"p":0}]},"a":1})") << true;
        // An integer and a real of the same value differ, since their canonical texts differ.
        QTest::newRow("integer and real") << parse(R"({"a":1})") << parse(R"({"a":1.0})") << false;
        QTest::newRow("read and built integer") << parse("5") << Json(qint64(5)) << true;
        QTest::newRow("negative integers") << parse("-5") << Json(qint64(-5)) << true;
        QTest::newRow("negative and positive") << parse("-5") << parse("5") << false;
        // The largest unsigned 64-bit value and -1 share a bit pattern yet must compare as
        // different.
        QTest::newRow("largest unsigned and -1") << parse("18446744073709551615") << parse("-1") << false;
        // 0.0 and -0.0 write different texts, so they are not the same data.
        QTest::newRow("zero and negative zero") << parse("0.0") << parse("-0.0") << false;
        QTest::newRow("equal reals") << parse("0.1") << Json(0.1) << true;
        // A tombstone (null) is not the same as empty data.
        QTest::newRow("tombstone and empty object") << Json() << Json::object() << false;
        QTest::newRow("two tombstones") << Json() << Json() << true;
        // Not-a-number counts as null, matching its canonical text.
        QTest::newRow("not-a-number writes as null") << Json(std::nan("")) << Json() << true;
        QTest::newRow("missing member") << parse(R"({"a":1,"b":2})") << parse(R"({"a":1,"c":2})") << false;
        QTest::newRow("extra member") << parse(R"({"a":1})") << parse(R"({"a":1,"b":null})") << false;
        QTest::newRow("array order") << parse("[1,2]") << parse("[2,1]") << false;
        QTest::newRow("true and 1") << parse("true") << parse("1") << false;
        QTest::newRow("string and number") << parse(R"("1")") << parse("1") << false;
        // An escaped and a literal non-ASCII character parse to the same string and are the same
        // data.
        QTest::newRow("escaped and plain string") << parse(R"("\u00e0")") << parse("\"\xc3\xa0\"") << true;
    }

    void sameDataAgreesWithCanonicalText()
    {
        QFETCH(Json, a);
        QFETCH(Json, b);
        QFETCH(bool, same);
        // Each row is checked three ways: on the canonical texts, and on sameData in both argument
        // orders, so sameData must be symmetric.
        QCOMPARE(GameSyncMerge::_canonicalJson(a) == GameSyncMerge::_canonicalJson(b), same);
        QCOMPARE(GameSyncMerge::sameData(a, b), same);
        QCOMPARE(GameSyncMerge::sameData(b, a), same);
    }

    // Many small values drawn from few parts, so that equal texts come up often.
    void sameDataAgreesOnRandomValues()
    {
        // A fixed seed gives the same 5000 pairs on every run, so any failure can be reproduced.
        QRandomGenerator random(20240501);
        int equal = 0;
        for (int i = 0; i < 5000; ++i) {
            const Json a = randomValue(random, 3);
            // Half the time compare with a reordered copy, which only differs in order.
            const Json b = random.bounded(2) ? reordered(a, random) : randomValue(random, 3);
            const bool same = GameSyncMerge::_canonicalJson(a) == GameSyncMerge::_canonicalJson(b);
            equal += same;
            QVERIFY2(GameSyncMerge::sameData(a, b) == same, (a.dump() + " / " + b.dump()).c_str());
        }
        // About half the pairs are reordered copies, which always compare equal, so these bounds
        // check that both outcomes occur in good numbers.
        QVERIFY(equal > 1000 && equal < 4000);
    }

private:
    static Json randomValue(QRandomGenerator &random, int depth)
    {
        // At depth zero only the seven leaf kinds are drawn; arrays and objects need depth left,
        // which caps nesting at three levels.
        switch (random.bounded(depth > 0 ? 9 : 7)) {
        case 0: return Json();
        case 1: return Json(random.bounded(2) == 1);
        // Signed and unsigned integers of equal value come up often, so sameData is tested against
        // the canonical text across integer kinds.
        case 2: return Json(qint64(random.bounded(3)) - 1);      // signed -1, 0, 1
        case 3: return Json(quint64(random.bounded(2)));          // unsigned 0, 1
        // Includes -0.0 beside 0.0, and 1.0 beside the integers 1.
        case 4: return Json(std::array{0.0, -0.0, 1.0}[random.bounded(3)]);
        case 5: return Json(random.bounded(2) ? "a" : "b");
        case 6: return Json(random.bounded(2) ? "\xc3\xa0" : "\n");
        case 7: {
            Json array = Json::array();
            for (int n = random.bounded(3); n > 0; --n)
                array.push_back(randomValue(random, depth - 1));
            return array;
        }
        default: {
            Json object = Json::object();
            // The keys include two whose order differs between UTF-16 code units and UTF-8 bytes;
            // each key is present with probability one half and inserted in this fixed order.
            for (const char *key : {"b", "a", "\xef\xbd\x9e", "\xf0\x9f\x98\x80"}) {
                if (random.bounded(2))
                    object[key] = randomValue(random, depth - 1);
            }
            return object;
        }
        }
    }

    // Keeps array order, since it matters to sameData, and rebuilds every object with its members
    // inserted in shuffled order, recursing into both.
    static Json reordered(const Json &value, QRandomGenerator &random)
    {
        if (value.is_array()) {
            Json array = Json::array();
            for (const Json &element : value)
                array.push_back(reordered(element, random));
            return array;
        }
        if (!value.is_object())
            return value;
        std::vector<std::pair<std::string, Json>> members;
        for (const auto &[key, member] : value.items())
            members.emplace_back(key, reordered(member, random));
        // QRandomGenerator serves as the uniform random bit generator that std::shuffle needs.
        std::shuffle(members.begin(), members.end(), random);
        Json object = Json::object();
        for (auto &[key, member] : members)
            object[key] = std::move(member);
        return object;
    }
};

QTEST_GUILESS_MAIN(TestGameSyncMerge)
#include "test_game_sync_merge.moc"
