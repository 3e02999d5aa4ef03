/*
 * Unit tests for DiceRoller: single dice, dice pools with a modifier, parsed "NdS+M" expressions,
 * refusals of oversized rolls, result text, random names and indented JSON output. Most tests pass
 * a ScriptedRandom, so every draw is fixed and every bound the roller asks for can be checked.
 * Only sharedGenerator uses the default source, and it checks ranges alone. Each data function
 * supplies rows whose columns the matching test fetches by name, and QTEST compares a value
 * against the column it names.
 */
#include "utils/dice.h"

#include <QSet>
#include <QTest>
#include <limits>

using namespace questory;

namespace {

// Hands out scripted draws (0 when the script runs out) and records the bounds asked for.
struct ScriptedRandom
{
    // Values returned in order to successive draws; a draw of d on a die is expected to show face
    // d + 1.
    QList<quint64> draws;
    // Every bound passed to the source, in call order, so tests can check how many dice were
    // rolled and of what size.
    QList<quint64> bounds;

    // The returned function captures this, so the ScriptedRandom must outlive every call made
    // through it; each test keeps it on the stack for the whole roll.
    DiceRoller::RandomSource source()
    {
        return [this](quint64 bound) {
            bounds.append(bound);
            // An empty script yields 0, so rows with many dice, such as "most dice allowed", can
            // pass no draws and still get face 1 on each die.
            return draws.isEmpty() ? quint64(0) : draws.takeFirst();
        };
    }
};

using Draws = QList<quint64>;

// Lowest qint64, used to check that a modifier at the bottom of the range plus one face gives
// kInt64Min + 1 without overflow.
constexpr qint64 kInt64Min = std::numeric_limits<qint64>::min();

} // namespace

class TestDiceRoller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roll_data()
    {
        QTest::addColumn<qint64>("sides");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<Draws>("bounds");

        // Draws are zero-based, so draw 0 on a d20 gives 1 and draw 19 gives 20; sides of zero or
        // below give 0 and request no draw at all.
        QTest::newRow("lowest face") << qint64(20) << Draws{0} << qint64(1) << Draws{20};
        QTest::newRow("highest face") << qint64(20) << Draws{19} << qint64(20) << Draws{20};
        QTest::newRow("one side") << qint64(1) << Draws{0} << qint64(1) << Draws{1};
        QTest::newRow("no sides") << qint64(0) << Draws{} << qint64(0) << Draws{};
        QTest::newRow("negative sides") << qint64(-4) << Draws{} << qint64(0) << Draws{};
        // The largest allowed die still rolls: draw maxSides - 1 gives face maxSides, and the
        // recorded bound is maxSides itself as an unsigned value.
        QTest::newRow("largest die") << DiceRoller::maxSides << Draws{quint64(DiceRoller::maxSides) - 1}
                                     << DiceRoller::maxSides << Draws{quint64(DiceRoller::maxSides)};
    }

    void roll()
    {
        QFETCH(qint64, sides);
        QFETCH(Draws, draws);
        // The script comes from the row, and no bounds are recorded yet.
        ScriptedRandom random{draws, {}};
        QTEST(DiceRoller::roll(sides, random.source()), "expected");
        QTEST(random.bounds, "bounds");
    }

    void rollWithModifier_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("sides");
        QTest::addColumn<qint64>("modifier");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("drawsUsed");

        // Each row sums count faces and adds the modifier; e.g. "with modifier" draws 2 and 3 on a
        // d8, giving 3 + 4 - 1 = 6. A count or sides of zero or below skips the dice and returns
        // the modifier alone, with no draws.
        QTest::newRow("3d6 lowest") << qint64(3) << qint64(6) << qint64(0) << Draws{0, 0, 0} << qint64(3) << 3;
        QTest::newRow("3d6 highest") << qint64(3) << qint64(6) << qint64(0) << Draws{5, 5, 5} << qint64(18) << 3;
        QTest::newRow("with modifier") << qint64(2) << qint64(8) << qint64(-1) << Draws{2, 3} << qint64(6) << 2;
        QTest::newRow("no dice") << qint64(0) << qint64(6) << qint64(-2) << Draws{} << qint64(-2) << 0;
        QTest::newRow("negative count") << qint64(-3) << qint64(6) << qint64(4) << Draws{} << qint64(4) << 0;
        QTest::newRow("dice without sides") << qint64(2) << qint64(0) << qint64(3) << Draws{} << qint64(3) << 0;
        // A huge count is not refused when there are no sides: no dice are rolled, so only the
        // modifier comes back.
        QTest::newRow("huge count without sides") << qint64(1000000000) << qint64(0) << qint64(1) << Draws{}
                                                  << qint64(1) << 0;
        // With an empty script each of the maxDiceCount dice shows 1, so the total equals the
        // count and one bound is recorded per die.
        QTest::newRow("most dice allowed") << DiceRoller::maxDiceCount << qint64(6) << qint64(0) << Draws{}
                                           << DiceRoller::maxDiceCount << int(DiceRoller::maxDiceCount);
        QTest::newRow("lowest modifier") << qint64(1) << qint64(6) << kInt64Min << Draws{0} << kInt64Min + 1 << 1;
    }

    void rollWithModifier()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, sides);
        QFETCH(qint64, modifier);
        QFETCH(Draws, draws);
        QFETCH(int, drawsUsed);
        ScriptedRandom random{draws, {}};
        QTEST(DiceRoller::rollWithModifier(count, sides, modifier, random.source()), "expected");
        // Only the number of draws is checked here, not their bounds.
        QCOMPARE(random.bounds.size(), drawsUsed);
    }

    void rollExpression_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<Draws>("bounds");

        // The accepted form is an optional count, "d" in either case, the sides and an optional
        // signed modifier, with outer blanks trimmed; "2d6+3" with draws 0 and 5 gives 1 + 6 + 3 =
        // 10, and a missing count means one die.
        QTest::newRow("count, sides, plus") << "2d6+3" << Draws{0, 5} << qint64(10) << Draws{6, 6};
        QTest::newRow("upper case, outer spaces") << "  2D6+3 \n" << Draws{5, 5} << qint64(15) << Draws{6, 6};
        QTest::newRow("no count") << "d8" << Draws{7} << qint64(8) << Draws{8};
        QTest::newRow("minus") << "4d6-1" << Draws{0, 0, 0, 0} << qint64(3) << Draws{6, 6, 6, 6};
        QTest::newRow("zero dice") << "0d6+5" << Draws{} << qint64(5) << Draws{};
        QTest::newRow("zero sides") << "d0" << Draws{} << qint64(0) << Draws{};
        // Leading zeros are read as decimal: 2d6+3 with draws 1 and 1 gives 2 + 2 + 3 = 7.
        QTest::newRow("leading zeros") << "002d06+03" << Draws{1, 1} << qint64(7) << Draws{6, 6};
        // Not matched by the grammar: one d20.
        QTest::newRow("spaces inside") << "2d6 + 3" << Draws{13} << qint64(14) << Draws{20};
        QTest::newRow("two dice terms") << "1d4+1d6" << Draws{0} << qint64(1) << Draws{20};
        QTest::newRow("bare number") << "3" << Draws{2} << qint64(3) << Draws{20};
        QTest::newRow("word") << "goblin" << Draws{19} << qint64(20) << Draws{20};
        QTest::newRow("empty") << "" << Draws{4} << qint64(5) << Draws{20};
        QTest::newRow("missing sides") << "2d+3" << Draws{4} << qint64(5) << Draws{20};
        QTest::newRow("two signs") << "1d6+-3" << Draws{0} << qint64(1) << Draws{20};
        QTest::newRow("non-ASCII digits") << QStringLiteral("\uFF12d6") << Draws{0} << qint64(1) << Draws{20};
        // Only outer whitespace is trimmed, so a newline between the dice and the modifier breaks
        // the match, unlike the trailing one in the upper-case row.
        QTest::newRow("newline inside") << "2d6\n+3" << Draws{0} << qint64(1) << Draws{20};
        // Groups too long for 64 bits fall back one by one.
        QTest::newRow("count too long") << "99999999999999999999d6" << Draws{2} << qint64(3) << Draws{6};
        // The defaults that replace an overlong group: one die for the count, 20 for the sides
        // (here two d20, draws 0 and 1 giving 1 + 2 = 3), and 0 for the modifier.
        QTest::newRow("sides too long") << "2d99999999999999999999" << Draws{0, 1} << qint64(3) << Draws{20, 20};
        QTest::newRow("modifier too long") << "1d6+99999999999999999999" << Draws{0} << qint64(1) << Draws{6};
        // The magnitude 9223372036854775808 does not fit a positive qint64 but is accepted after a
        // minus sign; draw 0 gives 1 + kInt64Min.
        QTest::newRow("lowest 64-bit modifier") << "1d6-9223372036854775808" << Draws{0} << kInt64Min + 1
                                                << Draws{6};
    }

    void rollExpression()
    {
        QFETCH(QString, expression);
        QFETCH(Draws, draws);
        ScriptedRandom random{draws, {}};
        QTEST(DiceRoller::rollExpression(expression, random.source()), "expected");
        QTEST(random.bounds, "bounds");
    }

    // Limits that keep a typed expression from stalling the screen or overflowing.
    void refusals_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("drawsUsed");

        // Count and sides limits are refused before any draw; the Italian messages name at most
        // 10000 dice and at most 4294967296 faces.
        QTest::newRow("one die too many") << "10001d6" << "Si possono tirare al massimo 10000 dadi alla volta." << 0;
        QTest::newRow("a billion dice") << "1000000000d6" << "Si possono tirare al massimo 10000 dadi alla volta." << 0;
        QTest::newRow("sides past the random range") << "d4294967297"
                                                     << "Un dado può avere al massimo 4294967296 facce." << 0;
        // The modifier is applied only after the dice are rolled: one draw (5, face 6) is made,
        // then 6 plus the largest qint64 would overflow and is refused.
        QTest::newRow("total past 64 bits") << "1d6+9223372036854775807"
                                            << "Il modificatore del tiro è troppo grande." << 1;
    }

    void refusals()
    {
        QFETCH(QString, expression);
        QFETCH(int, drawsUsed);
        // The single scripted draw 5 lets the overflow row roll its one die; rows refused earlier
        // leave it unused.
        ScriptedRandom random{{5}, {}};
        try {
            DiceRoller::rollExpression(expression, random.source());
            // Reached only if nothing was thrown; an exception of another type escapes this catch
            // and fails the test.
            QFAIL("the expression was rolled");
        } catch (const ArgumentError &error) {
            QTEST(error.message(), "message");
        }
        QCOMPARE(random.bounds.size(), drawsUsed);
    }

    void refusedSingleDie()
    {
        // Without a source argument the shared generator is used; one side past maxSides throws
        // even for a single die, while rollWithModifier with zero dice returns the modifier
        // without rejecting the sides.
        QVERIFY_THROWS_EXCEPTION(ArgumentError, DiceRoller::roll(DiceRoller::maxSides + 1));
        QCOMPARE(DiceRoller::rollWithModifier(0, DiceRoller::maxSides + 1, 2), qint64(2));
    }

    // The shared generator: every face of a die comes up, and nothing outside it.
    void sharedGenerator()
    {
        QSet<qint64> faces;
        // 600 rolls of a d6 make a missing face very unlikely, so a set of fewer than 6 faces
        // points at a generator that skips values.
        for (int i = 0; i < 600; ++i) {
            const qint64 face = DiceRoller::roll(6);
            QVERIFY2(face >= 1 && face <= 6, qPrintable(QString::number(face)));
            faces.insert(face);
        }
        QCOMPARE(faces.size(), 6);

        for (int i = 0; i < 100; ++i) {
            const qint64 pool = DiceRoller::rollWithModifier(3, 6, 0);
            QVERIFY(pool >= 3 && pool <= 18);
            const qint64 expression = DiceRoller::rollExpression(QStringLiteral(" 2D6+3 "));
            QVERIFY(expression >= 5 && expression <= 15);
            // An empty string does not match the expression form, so it rolls one d20.
            const qint64 fallback = DiceRoller::rollExpression(QString());
            QVERIFY(fallback >= 1 && fallback <= 20);
        }
    }

    void describe_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<qint64>("sides");
        QTest::addColumn<qint64>("modifier");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("expected");

        // The text is the count, "d", the sides, the modifier with its sign (zero shown as "+0"),
        // then " = " and the total.
        QTest::newRow("zero modifier") << qint64(1) << qint64(20) << qint64(0) << qint64(12) << "1d20+0 = 12";
        QTest::newRow("negative modifier") << qint64(2) << qint64(8) << qint64(-1) << qint64(6) << "2d8-1 = 6";
        QTest::newRow("positive modifier") << qint64(1) << qint64(20) << qint64(3) << qint64(17) << "1d20+3 = 17";
        QTest::newRow("negative total") << qint64(0) << qint64(6) << qint64(-2) << qint64(-2) << "0d6-2 = -2";
    }

    void describe()
    {
        QFETCH(qint64, count);
        QFETCH(qint64, sides);
        QFETCH(qint64, modifier);
        QFETCH(qint64, total);
        QTEST(DiceRoller::describe(count, sides, modifier, total), "expected");
    }

    void randomName_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<QString>("expected");

        // Draws 7 and 5 are the highest indices the bounds 8 and 6 allow, so they pick the last
        // entry of each list.
        QTest::newRow("first of each") << Draws{0, 0} << "Thalor il Sanguinaccio";
        QTest::newRow("example") << Draws{1, 5} << "Maelis il Silenzioso";
        QTest::newRow("last of each") << Draws{7, 5} << "Aelric il Silenzioso";
    }

    void randomName()
    {
        QFETCH(Draws, draws);
        ScriptedRandom random{draws, {}};
        QTEST(DiceRoller::randomName(random.source()), "expected");
        // First name drawn from the 8, then family name from the 6.
        QCOMPARE(random.bounds, (Draws{8, 6}));
    }

    void prettyJson()
    {
        // Expected output: a two-space indent per level, members kept in their written order
        // rather than sorted, an empty object as {}, non-ASCII text written as itself and no
        // trailing newline.
        const Json value = Json::parse(R"({"zeta":1,"alpha":[true,null,{"Città":"Bari"}],"empty":{}})");
        QCOMPARE(DiceRoller::prettyJson(value),
                 QStringLiteral("{\n"
                                "  \"zeta\": 1,\n"
                                "  \"alpha\": [\n"
                                "    true,\n"
                                "    null,\n"
                                "    {\n"
                                "      \"Città\": \"Bari\"\n"
                                "    }\n"
                                "  ],\n"
                                "  \"empty\": {}\n"
                                "}"));
    }
};

// Runs the tests without a GUI application; the moc include supplies the Q_OBJECT code for a class
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDiceRoller)
#include "test_dice_roller.moc"
