#include "layout_fix/word/FileName.h"

#include <algorithm>
#include <array>

#include "layout_fix/filters/Filters.h"
#include "layout_fix/freq/Frequency.h"
#include "layout_fix/keys/Keys.h"
#include "layout_fix/score/Score.h"
#include "layout_fix/score/Table.h"
#include "layout_fix/short_words/ShortWords.h"
#include "layout_fix/text/Unicode.h"
#include "layout_fix/word/Symbols.h"

namespace kolvi::layout_fix::file_name {

namespace {

constexpr std::array<std::u32string_view, 96> kExtensions = {
    U"md",   U"txt",  U"json",  U"jsonl", U"yaml", U"yml",  U"toml",  U"xml",   U"csv",   U"tsv",   U"html", U"htm",
    U"css",  U"scss", U"sass",  U"less",  U"js",   U"jsx",  U"ts",    U"tsx",   U"mjs",   U"cjs",   U"py",   U"ipynb",
    U"go",   U"rs",   U"swift", U"java",  U"kts",  U"cpp",  U"hpp",   U"cc",    U"cs",    U"php",   U"sh",   U"zsh",
    U"bash", U"fish", U"sql",   U"log",   U"env",  U"lock", U"ini",   U"cfg",   U"conf",  U"plist", U"pdf",  U"doc",
    U"docx", U"xls",  U"xlsx",  U"ppt",   U"pptx", U"odt",  U"rtf",   U"png",   U"jpg",   U"jpeg",  U"gif",  U"svg",
    U"webp", U"heic", U"ico",   U"wav",   U"mov",  U"avi",  U"mkv",   U"zip",   U"gz",    U"tgz",   U"tar",  U"rar",
    U"dmg",  U"pkg",  U"app",   U"exe",   U"msi",  U"vue",  U"svelte", U"astro", U"dart",  U"lua",   U"scala", U"gradle",
    U"proto", U"graphql", U"tf", U"nix",  U"patch", U"diff", U"srt",  U"vtt",   U"epub",  U"sketch", U"fig", U"psd"};

std::u32string ascii_lower(std::u32string_view word) {
  std::u32string out(word);
  for (auto& c : out) {
    if (c >= U'A' && c <= U'Z') c += 32;
  }
  return out;
}

bool is_extension(std::u32string_view lowered) {
  return std::find(kExtensions.begin(), kExtensions.end(), lowered) != kExtensions.end();
}

bool accepted_without_asking(std::u32string_view lowered) {
  return freq::lookup(Language::En, lowered).has_value() || short_words::list(Language::En).contains(std::u32string(lowered)) ||
         short_words::terms().contains(std::u32string(lowered)) || is_extension(lowered);
}

bool is_ascii_lower(char32_t c) { return c >= U'a' && c <= U'z'; }
bool is_ascii_upper(char32_t c) { return c >= U'A' && c <= U'Z'; }

std::u32string letters_of(std::u32string_view chars) {
  std::u32string out;
  for (const char32_t c : chars) {
    if (text::is_ascii_letter(c) || text::is_alphabetic(c)) out.push_back(c);
  }
  return out;
}

bool implausible(Language language, std::u32string_view run) {
  const auto s = score::score(language, run);
  if (!s.unseen && !s.outside) return false;
  if (s.outside) return true;
  const auto costs = score::table(language).costs(run, language == Language::Ru);
  if (!costs) return true;
  if (costs->size() >= 3 && std::any_of(costs->begin() + 1, costs->end() - 1, [](std::uint8_t c) { return c == 0xFF; })) {
    return true;
  }
  // No word of the language starts with the boundary and this first letter.
  const auto& t = score::table(language);
  const auto first = t.index(run.front(), language == Language::Ru);
  const std::size_t n = t.letters().size();
  if (!first) return true;
  for (std::size_t c = 0; c < n + 2; ++c) {
    if (t.cell(n, *first, c) != 0xFF) return false;
  }
  return true;
}

}  // namespace

bool listed_english(std::u32string_view lowered) { return accepted_without_asking(lowered); }

std::vector<std::u32string> camel_parts(std::u32string_view w) {
  std::vector<std::u32string> parts;
  if (w.size() < 2) return parts;
  std::size_t start = 0;
  for (std::size_t k = 1; k < w.size(); ++k) {
    if (!is_ascii_upper(w[k])) continue;
    const bool split = is_ascii_lower(w[k - 1]) || (is_ascii_upper(w[k - 1]) && k + 1 < w.size() && is_ascii_lower(w[k + 1]));
    if (split) {
      parts.emplace_back(w.substr(start, k - start));
      start = k;
    }
  }
  if (parts.empty()) return parts;
  parts.emplace_back(w.substr(start));
  return parts;
}

std::optional<std::pair<Checks, std::vector<std::u32string>>> english_words(std::u32string_view text) {
  Checks checks;
  std::vector<std::u32string> words;
  std::size_t start = 0;
  while (true) {
    const auto dot = text.find(U'.', start);
    const auto segment = text.substr(start, dot == std::u32string_view::npos ? std::u32string_view::npos : dot - start);
    if (segment.empty()) return std::nullopt;
    for (const char32_t c : segment) {
      if (!text::is_ascii_letter(c) && c != U'_' && c != U'-') return std::nullopt;
    }
    std::size_t piece_start = 0;
    while (piece_start <= segment.size()) {
      auto piece_end = segment.find_first_of(U"_-", piece_start);
      if (piece_end == std::u32string_view::npos) piece_end = segment.size();
      const auto piece = segment.substr(piece_start, piece_end - piece_start);
      piece_start = piece_end + 1;
      if (piece.empty()) continue;
      if (piece.size() == 1) return std::nullopt;
      words.emplace_back(piece);
      std::vector<std::u32string> candidates{ascii_lower(piece)};
      for (const auto& part : camel_parts(piece)) candidates.push_back(ascii_lower(part));
      for (const auto& candidate : candidates) {
        if (candidate.size() <= 2 || accepted_without_asking(candidate)) continue;
        const std::pair<Language, std::u32string> check{Language::En, candidate};
        if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
      }
    }
    if (dot == std::u32string_view::npos) break;
    start = dot + 1;
  }
  return std::make_pair(std::move(checks), std::move(words));
}

bool english_shape_eligible(Language language, std::u32string_view a, std::u32string_view e) {
  if (a.size() != e.size()) return false;
  bool marked = false;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i] >= U'0' && e[i] <= U'9') {
      marked = true;
      break;
    }
    if (e[i] == U'.' && i + 1 < e.size()) {
      marked = true;
      break;
    }
  }
  if (!marked) return false;
  for (const char32_t c : e) {
    if (!text::is_ascii_letter(c) && !(c >= U'0' && c <= U'9') && c != U'-' && c != U'.' && c != U'_') return false;
  }
  if (filters::looks_like_address(text::utf8(ascii_lower(e)))) return false;
  if (!filters::impossible_cyrillic_letters(a, language)) return false;
  const auto [b0, b1] = filters::bare_range(a);
  if (filters::skip_reason_in(a.substr(b0, b1 - b0), language, false)) return false;
  if (freq::lookup(language, a) || short_words::is_frequent(language, a)) return false;
  bool tested = false;
  std::u32string run;
  const auto test_run = [&]() {
    if (run.empty()) return true;
    tested = true;
    const bool ok = implausible(Language::Ru, run) && implausible(Language::Uk, run);
    run.clear();
    return ok;
  };
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i] == U'-' || e[i] == U'.' || e[i] == U'_') {
      if (!test_run()) return false;
      continue;
    }
    if (text::is_ascii_letter(a[i]) || text::is_alphabetic(a[i])) run.push_back(a[i]);
  }
  if (!test_run()) return false;
  return tested;
}

std::optional<Token> token(const WordRequest& request) {
  if (request.terminal) return std::nullopt;
  const auto pairs = keys::parse_pairs(request.pairs);
  if (!pairs) return std::nullopt;
  std::vector<Key> keys;
  for (const auto& text : request.keys) {
    const auto key = Key::parse(text);
    if (!key) return std::nullopt;
    keys.push_back(*key);
  }
  const auto layouts = load_layouts(request.layouts, {}, false);
  const Layout* active = find_layout(layouts, request.active);
  if (active == nullptr || (active->language != Language::Ru && active->language != Language::Uk)) return std::nullopt;
  if (request.skips(active->id) || !keys::has_partner(active->language, Language::En, *pairs)) return std::nullopt;
  const auto relevant = keys::relevant(layouts, *pairs);
  const auto english_layout =
      std::find_if(relevant.begin(), relevant.end(), [](const Layout* l) { return l->language == Language::En; });
  if (english_layout == relevant.end()) return std::nullopt;
  const auto a = keys::read(*active, keys);
  const auto e = keys::read(**english_layout, keys);
  if (!a || !e || a->empty()) return std::nullopt;
  std::size_t n = keys.size();
  if (e->back() == U',' || e->back() == U'.') --n;
  Token t;
  t.language = active->language;
  t.english = e->substr(0, n);
  t.english_tail = e->substr(n);
  t.typed = a->substr(0, n);
  t.typed_tail = a->substr(n);

  const auto printed_before = [&](const std::optional<std::string>& boundary, std::u32string_view set) {
    if (!boundary) return false;
    const auto parsed = Boundary::parse(*boundary);
    const auto c = parsed ? active->lookup(*parsed) : std::nullopt;
    return c && set.find(*c) != std::u32string_view::npos;
  };
  const bool address = printed_before(request.boundary, U"@") || printed_before(request.previous_boundary, U"/:@\\");
  if (address || !english_shape_eligible(t.language, t.typed, t.english)) {
    if (t.english.find(U'.') == std::u32string::npos) return std::nullopt;
    auto found = english_words(t.english);
    if (!found) return std::nullopt;
    t.checks = std::move(found->first);
    t.words = std::move(found->second);
  }
  const auto letters = letters_of(t.typed);
  if (letters.empty() || !score::score(t.language, letters).unseen) return std::nullopt;
  const Language other_language = t.language == Language::Ru ? Language::Uk : Language::Ru;
  for (const auto& layout : layouts) {
    if (layout.language != other_language) continue;
    const std::vector<Key> head(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n));
    const auto other = keys::read(layout, head);
    if (other) {
      const auto other_letters = letters_of(*other);
      const auto s = score::score(other_language, other_letters);
      if (!other_letters.empty() && !s.unseen && !s.outside) return std::nullopt;
    }
    break;
  }
  if (short_words::is_frequent(t.language, t.typed) || freq::lookup(t.language, t.typed)) return std::nullopt;
  const auto never = never_set(request.never_words);
  if (never.contains(text::lower(t.typed)) || never.contains(text::lower(t.english))) return std::nullopt;
  const std::pair<Language, std::u32string> own{t.language, filters::check_text(t.typed)};
  if (std::find(t.checks.begin(), t.checks.end(), own) == t.checks.end()) t.checks.insert(t.checks.begin(), own);
  if (request.boundary) {
    if (const auto boundary = Boundary::parse(*request.boundary)) t.boundary = active->lookup(*boundary);
  }
  return t;
}

namespace {

const KnownAnswer* first_answer(const std::vector<KnownAnswer>& known, Language language, std::u32string_view word) {
  const auto text = text::utf8(word);
  for (const auto& answer : known) {
    if (parse_language(answer.language) == language && answer.word == text) return &answer;
  }
  return nullptr;
}

bool passes_english(const std::vector<KnownAnswer>& known, std::u32string_view w) {
  const auto l = ascii_lower(w);
  if (listed_english(l)) return true;
  if (l.size() > 2) {
    const auto* answer = first_answer(known, Language::En, l);
    if (answer != nullptr && answer->known) return true;
  }
  const auto parts = camel_parts(w);
  if (parts.empty()) return false;
  return std::all_of(parts.begin(), parts.end(), [&](const std::u32string& part) {
    const auto p = ascii_lower(part);
    if (listed_english(p)) return true;
    if (p.size() <= 2) return false;
    const auto* answer = first_answer(known, Language::En, p);
    return answer != nullptr && answer->known;
  });
}

}  // namespace

std::optional<Json> decide(const WordRequest& request) {
  const auto t = token(request);
  if (!t) return std::nullopt;
  const Json keep{{"action", "keep"}};
  const auto own = std::find_if(t->checks.begin(), t->checks.end(), [&](const auto& c) { return c.first == t->language; });
  if (own == t->checks.end()) return keep;
  const auto* answer = first_answer(request.known, t->language, own->second);
  if (answer == nullptr || answer->known) return keep;
  for (const auto& word : t->words) {
    if (!passes_english(request.known, word)) return keep;
  }
  const std::u32string tail = t->boundary ? std::u32string(1, *t->boundary) : std::u32string();
  return symbols::retype_answer(t->typed + t->typed_tail + tail, t->english + t->english_tail + tail);
}

}  // namespace kolvi::layout_fix::file_name
