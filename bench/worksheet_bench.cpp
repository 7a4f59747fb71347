// SPDX-License-Identifier: MIT
// Worksheets for a class of 30 with the answer key, as `rsa-demo worksheet
// --answers` makes them: the names file read, the exercises drawn, the two
// PDFs laid out and written with the CSV; and the parts apart (the draws
// alone, each PDF alone), for primes of 3 and of 9 digits, and the answer key
// of 30, 300 and 1,000 names (its time grows as the names). The comparison
// with ReportLab is bench/worksheets_vs_reportlab.sh.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <vector>

#include "print/worksheet.h"

namespace {

std::vector<std::string> ClassNames(int count = 30) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("Student " + std::to_string(i) + " Müller");
  return names;
}

void BM_Worksheets30WithAnswers(benchmark::State& state) {
  QTemporaryDir folder;
  const std::string names = folder.filePath("class.txt").toStdString();
  {
    std::ofstream file(names);
    for (const std::string& name : ClassNames()) file << name << '\n';
  }
  const WorksheetFiles files{names, folder.filePath("class.pdf").toStdString(),
                             folder.filePath("class-ANSWERS-teacher-only.pdf").toStdString(),
                             folder.filePath("class.csv").toStdString()};
  const WorksheetSetting setting{"7b", static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(WriteWorksheets(files, setting, Opening::NoWait));
}
BENCHMARK(BM_Worksheets30WithAnswers)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_Draws30(benchmark::State& state) {
  const std::vector<std::string> names = ClassNames();
  const WorksheetSetting setting{"7b", static_cast<int>(state.range(0))};
  for (auto _ : state) benchmark::DoNotOptimize(MakeSheets(names, setting));
}
BENCHMARK(BM_Draws30)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_Pdf30(benchmark::State& state) {
  const WorksheetSetting setting{"7b", static_cast<int>(state.range(0))};
  const std::vector<Sheet> sheets = MakeSheets(ClassNames(), setting);
  for (auto _ : state) benchmark::DoNotOptimize(SheetsPdf(sheets, setting));
}
BENCHMARK(BM_Pdf30)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_AnswerKeyPdf(benchmark::State& state) {
  const WorksheetSetting setting{"7b", 3};
  const std::vector<Sheet> sheets =
      MakeSheets(ClassNames(static_cast<int>(state.range(0))), setting);
  for (auto _ : state) benchmark::DoNotOptimize(AnswerKeyPdf(sheets, setting));
}
BENCHMARK(BM_AnswerKeyPdf)->Arg(30)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts for the pages, on no display unless one is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
