// Time to build the character sheet PDF (fonts read from the resources, layout, writing).
#include "models/character.h"
#include "services/character_pdf_service.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace questory;

namespace {

// Fills in a fixed sheet. longNotes chooses 3000 words instead of 40 for the notes ("parola0
// parola1 … parola39" in the short case), so the second run measures the layout of long notes.
Character sampleCharacter(bool longNotes)
{
    Character c;
    c.id = QStringLiteral("6f1c2a3b-4d5e-4f60-8a71-92b3c4d5e6f7");
    c.name = QStringLiteral("Aria Valente");
    c.race = QStringLiteral("Elf");
    c.className = QStringLiteral("Fighter");
    c.subclass = QStringLiteral("Champion");
    c.level = 7;
    c.maxHp = 58;
    c.currentHp = 41;
    c.armorClass = 17;
    c.abilities.str = 16;
    c.abilities.dex = 13;
    c.abilities.wis = 12;
    c.abilities.cha = 8;
    c.inspiration = true;
    QStringList words;
    for (int i = 0; i < (longNotes ? 3000 : 40); ++i)
        words.append(QStringLiteral("parola%1").arg(i));
    c.notes = words.join(QLatin1Char(' '));
    return c;
}

void BM_BuildPdf(benchmark::State &state)
{
    // The character is built once, outside the loop, so only buildPdf is timed; argument 1 selects
    // the long notes.
    const Character character = sampleCharacter(state.range(0) != 0);
    for (auto _ : state) {
        const QByteArray pdf = CharacterPdfService::buildPdf(character, true);
        // Passing the data pointer keeps the compiler from discarding a build whose result is
        // otherwise unused.
        benchmark::DoNotOptimize(pdf.constData());
    }
}
BENCHMARK(BM_BuildPdf)->ArgName("longNotes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the benchmark runs without a display; a platform
    // already set in the environment takes precedence.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before any benchmark runs, because building the PDF uses Qt GUI classes that need an
    // application object.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Command-line arguments the library does not recognise end the program with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
