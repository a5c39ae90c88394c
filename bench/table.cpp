// SPDX-License-Identifier: MIT
#include "table.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The Markdown copy of the current table, written out when the next begins and at exit.
class MarkdownTables
{
public:
    // The object is built on first use and destroyed at normal exit, std::exit included; that
    // destructor writes the last table, which no later begin() would flush.
    static MarkdownTables& instance()
    {
        static MarkdownTables tables;
        return tables;
    }
    // A copy would hold the same rows and write them a second time when destroyed.
    MarkdownTables(const MarkdownTables&) = delete;
    MarkdownTables& operator=(const MarkdownTables&) = delete;
    ~MarkdownTables() { flush(); }

    void begin(const char* title)
    {
        flush();
        title_ = title;
    }
    void row(const std::string& cells) { rows_.push_back(cells); }
    void note(const std::string& line) { notes_.push_back(line); }

private:
    MarkdownTables()
    {
        const char* path = std::getenv("BENCH_MARKDOWN");
        // An empty variable counts as unset. Append mode keeps the tables of earlier processes; if
        // the file cannot be opened, the pointer is null and flush() writes nothing.
        file_ = path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
    }

    void flush()
    {
        // Before the first begin() there is no title, so rows added by then are dropped, not
        // written.
        if (file_ != nullptr && !title_.empty()) {
            std::fprintf(file_,
                         "\n**%s**\n\n| figure | runs | median | baseline | ratio | goal |\n",
                         title_.c_str());
            std::fprintf(file_, "|---|--:|--:|--:|--:|---|\n");
            for (const std::string& row : rows_) {
                std::fprintf(file_, "%s\n", row.c_str());
            }
            if (!notes_.empty()) {
                // The blank line ends the Markdown table; without it the notes would be read as
                // further rows.
                std::fprintf(file_, "\n");
            }
            for (const std::string& note : notes_) {
                std::fprintf(file_, "%s\n", note.c_str());
            }
            std::fflush(file_);
        }
        // Cleared even when no file is written, so that the next table starts empty.
        title_.clear();
        rows_.clear();
        notes_.clear();
    }

    std::FILE* file_;
    std::string title_;
    std::vector<std::string> rows_;
    std::vector<std::string> notes_;
};

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// "<=" as the docs write it.
std::string goalText(const char* goal)
{
    std::string text = goal;
    // Each pass replaces one "<=" and the replacement contains none, so the search can go on from
    // the same place: "<= 0.5, <= 70 us" becomes "≤ 0.5, ≤ 70 us".
    for (std::size_t at = text.find("<="); at != std::string::npos; at = text.find("<=", at)) {
        text.replace(at, 2, "≤");
    }
    return text;
}

} // namespace

// Takes a copy because it sorts, leaving the caller's order of runs intact. {3, 1, 2} gives 2 and
// {4, 1, 3, 2} gives 2.5. No values give 0, which printRow takes as no baseline, as for a paste
// that the stock list is spared.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printHeader(const char* title)
{
    std::printf("\n%s\n", title);
    std::printf("%-46s %5s %12s %12s %8s  %s\n", "figure", "runs", "median", "baseline", "ratio",
                "goal");
    MarkdownTables::instance().begin(title);
}

void printRow(const std::string& figure, const std::vector<double>& runs, double baseline,
              const char* goal)
{
    const double value = median(runs);
    // The same test guards the division below: a baseline of 0 or less shows "-" in both columns.
    const std::string baselineText = baseline > 0 ? formatted("%.2f", baseline) : "-";
    const std::string ratio = baseline > 0 ? formatted("%.2f", value / baseline) : "-";
    std::printf("%-46s %5zu %12.2f %12s %8s  %s\n", figure.c_str(), runs.size(), value,
                baselineText.c_str(), ratio.c_str(), goal);
    // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
    std::fflush(stdout);
    MarkdownTables::instance().row("| " + figure + " | " + std::to_string(runs.size()) + " | " +
                                   formatted("%.2f", value) + " | " + baselineText + " | " + ratio +
                                   " | " + goalText(goal) + " |");
}

void printSeries(const std::string& label, const std::vector<double>& values, int decimals)
{
    std::string text;
    for (const double value : values) {
        char number[64];
        std::snprintf(number, sizeof number, " %.*f", decimals, value);
        // Each number brings its own leading space, so the text joins the label directly: 12.3 and
        // 4.6 with 0 decimals give " 12 5".
        text += number;
    }
    std::printf("%-46s%s\n", label.c_str(), text.c_str());
    std::fflush(stdout);
    // Leading spaces only indent the console line and are cut for the Markdown list. The label
    // must hold some other character, or substr would throw.
    MarkdownTables::instance().note("- " + label.substr(label.find_first_not_of(' ')) + text);
}
