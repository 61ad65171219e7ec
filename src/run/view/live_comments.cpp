/*
 * Makes the text of the live chat: pools of lines cut from files, names for viewers, and the
 * finished line with its coloured name. The functions keep nothing between calls but the constant
 * syllable lists; what changes, such as the pool of scripted comments or the random source, is
 * passed in by the caller. One splitter serves files, syllable lists and "name:words" comments
 * alike.
 */
#include "run/view/live_comments.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <regex>

#include "engine/locale/locale.h"

namespace marvolune {
namespace {

// Gives at least one part: an empty list yields one empty string, and a separator at the end adds
// an empty last part. C2 relies on this, as its ",," stands for no consonant at all. For the last
// part the length reaches past the end, and `substr` cuts it to what is left.
Lines Split(std::string_view list, char separator) {
  Lines parts;
  size_t start = 0;
  while (true) {
    const size_t end = list.find(separator, start);
    parts.emplace_back(list.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// In these lists a repeated entry is a weight: "e" stands here many times and "u" once, so "e" is
// picked more often.
const Lines& Vowels() {
  static const Lines list = Split(
      "a,a,a,a,a,e,e,e,e,e,e,e,e,e,e,e,i,i,i,o,o,o,u,y,ee,ee,ea,ea,ey,eau,eigh,oa,oo,ou,ough,"
      "ay,0,1,2,3,4,5,6,7,8,9",
      ',');
  return list;
}
const Lines& C1() {
  static const Lines list = Split("s,s,s,s,t,t,t,t,t,n,n,r,l,d,sm,sl,sh,sh,th,th,th", ',');
  return list;
}
const Lines& C2() {
  // A chat's names hold letters, digits and an underscore, nothing else.
  static const Lines list = Split("sh,sh,st,st,b,c,f,g,h,k,l,m,p,p,ph,wh,x,,_,_,z,y", ',');
  return list;
}
const Lines& C3() {
  static const Lines list = Split("x,ss,ss,ch,ch,ck,ck,dd,kn,rt,gh,mm,nd,nd,nn,pp,ps,tt,ff,rr,rk,mp,ll", ',');
  return list;
}
const Lines& C4() {
  static const Lines list = Split("j,j,j,v,v,w,w,w,z,qu,qu,0,1,2,3,4,5,6,7,8,9", ',');
  return list;
}

// Whether another syllable follows a name of this length.
bool GoesOn(const std::string& name, Random& random) {
  // Under 5 characters a name goes on, at 5 or 6 in about one case of five, at 7 in about one of a
  // hundred, and from 8 on it stops.
  if (name.size() < 5) return true;
  if (random.Range(0, 1000) < 800) return false;
  if (name.size() < 7) return true;
  if (random.Range(0, 1000) < 950) return false;
  return name.size() == 7;
}

}  // namespace

Lines SplitLines(std::string_view text) { return Split(text, '\n'); }

Lines JoinPools(const Lines& frequent, const Lines& normal) {
  Lines pool;
  // With 3 frequent and 10 normal lines, 10 / 3 gives 3, so the frequent ones go in 6 times and
  // the pool holds 18 + 10 lines. The test for an empty list keeps the division from being by
  // zero.
  const size_t repeats = frequent.empty() ? 0 : 2 * (normal.size() / frequent.size());
  for (size_t i = 0; i < repeats; ++i) pool.insert(pool.end(), frequent.begin(), frequent.end());
  pool.insert(pool.end(), normal.begin(), normal.end());
  return pool;
}

double CommentDelay(int views) {
  if (views <= 100) return 1;
  if (views <= 500) return 0.8;
  if (views <= 1000) return 0.5;
  if (views <= 5000) return 0.3;
  if (views <= 10000) return 0.1;
  return 0;
}

int ShownViewers(int watchers, int xwatch, Random& random) {
  // The tenth is of the watchers before the multiplier, cut to a whole number: 250 watchers at 2
  // show 500, give or take 25. Under 10 watchers it is 0 and nothing is drawn.
  const int spread = static_cast<int>(watchers * 0.1);
  return watchers * xwatch + (spread == 0 ? 0 : random.Range(-spread, spread));
}

std::string GenerateSurname(Random& random) {
  static constexpr std::array kSyllables{2, 2, 2, 2, 2, 2, 3, 3, 3, 4};
  const int syllables = random.Pick(kSyllables);
  std::string name;
  for (int i = 0; i < syllables; ++i) {
    const int r = random.Range(0, 1000);
    // A draw of 800 takes C2 in the first syllable but C3 in a later one, so no name begins with a
    // cluster such as "ck" or "rt".
    const Lines& consonants = r < 775 ? C1() : i > 0 && r < 875 ? C3() : r > 984 ? C4() : C2();
    name += random.Pick(consonants);
    name += random.Pick(Vowels());
    if (i + 1 < syllables && !GoesOn(name, random)) break;
  }
  const int length = static_cast<int>(name.size());
  // Length shifts the draw: 390 becomes 450 for a name of 6, which gains a consonant, but 190 for
  // one of 8, which stays as it is. From 8 on the sum can't pass 800, so "ski" and the endings
  // after it are out of reach.
  const int ending = random.Range(0, 1000) + (length < 7 ? 10 * length : -25 * length);
  if (ending < 400) {
  } else if (ending <= 774) {
    name += random.Pick(C1());
  } else if (ending <= 824) {
    name += random.Pick(C2());
  } else if (ending < 840) {
    name += "ski";
  } else if (ending < 860) {
    name += "son";
  } else if (std::regex_search(name, std::regex("(.+)(ay|e|ee|ea|oo)$")) || name.size() <= 4) {
    // The part behind "Mc" needs a capital of its own, "tare" becoming "McTare"; the step at the
    // end only sees the M.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    name = "Mc" + name;
  } else {
    name += "ez";
  }
  if (name.starts_with('_')) name.erase(0, 1);  // an underscore joins two parts of a name
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

std::optional<std::pair<std::string, std::string>> SplitComment(std::string_view comment) {
  const Lines parts = Split(comment, ':');
  if (parts.size() != 2) return std::nullopt;
  return std::pair(parts[0], parts[1]);
}

std::optional<ScriptedComment> TakeScriptedComment(std::deque<std::string>& pool, std::vector<std::string>& all,
                                                   Random& random) {
  // The bound ends the search when no line splits. A line that fails is gone until the next
  // refill, and an empty `all` gives none at once, even if `pool` still holds lines.
  for (size_t tries = 0; tries < all.size(); ++tries) {
    if (pool.empty()) {
      random.Shuffle(all);
      pool.assign(all.begin(), all.end());
    }
    std::string whole = std::move(pool.front());
    pool.pop_front();
    if (auto parts = SplitComment(whole)) return ScriptedComment{parts->first, parts->second, std::move(whole)};
  }
  return std::nullopt;
}

std::string CommentLine(const std::string& name, const std::string& words, Random& random) {
  // One channel is full, one is at 0.7 and one lies between; the shuffle decides which is which.
  // With none below 0.7 the colour stays light while its hue varies.
  std::array<float, 3> channels{1, 0.7f, random.Range(0.7f, 1.0f)};
  random.Shuffle(channels);
  auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color> : {}", byte(channels[0]), byte(channels[1]),
                     byte(channels[2]), IsolatedName(name), words);
}

}  // namespace marvolune
