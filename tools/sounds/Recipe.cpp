/*
 * Turns the text of a sounds file into recipes whose notes carry absolute seconds and hertz.
 * `ParseRecipes` joins lines into entries, `AddSound` reads the head of each and splits its body
 * into layers, and `AddLayer` works a layer out to notes. Options are taken out of a `Phrase` as
 * they are read, so whatever is left after the last `Take` is a mistake. Every mistake goes
 * through `Fail`, and `ParseRecipes` puts the line number in front on the way out.
 */
#include "Recipe.h"

#include "Voice.h"

#include <sstream>

namespace sounds {
namespace {

using Words = std::vector<std::string>;

// In seconds. It bounds both the loop and the end of a layer's written steps, and so the size of
// the rendered mix.
constexpr float LongestSound = 600;

[[noreturn]] void Fail(const std::string& message)
{
    throw std::runtime_error(message);
}

Words Split(const std::string& text, char separator)
{
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty())
            words.push_back(word);
    }
    return words;
}

// The whole word must be a finite number: `12x` stops before its end and `inf` is refused. An
// empty word needs its own test, because there `end` already points at the terminator.
float Number(const std::string& word)
{
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    if (word.empty() || *end || !std::isfinite(value))
        Fail("'" + word + "' is not a number");
    return value;
}

// Twelve semitones double the pitch: 440 with 12 gives 880, with -12 gives 220.
float Transposed(float pitch, float semitones)
{
    return pitch * std::exp2(semitones / 12);
}

// Takes `x` for the voice's own pitch, a note name with its octave such as `Bb3`, or plain hertz.
float Pitch(const std::string& word, const Voice& voice)
{
    if (word == "x")
        return voice.pitch;
    // The place of a letter in this string is its distance from C in semitones: C 0, D 2, E 4, F
    // 5, G 7, A 9, B 11.
    const size_t letter = std::string_view("C D EF G A B").find(word[0]);
    if (letter == std::string_view::npos) {
        if (Number(word) <= 0)
            Fail("the pitch '" + word + "' is not positive");
        return Number(word);
    }
    // For a one-letter word `word[1]` is the terminating null, so there is no accidental, and the
    // missing octave then fails in `Number`.
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const float octave = Number(word.substr(accidental ? 2 : 1));
    // Counted from A4, nine semitones above C4. `Bb3` gives -12 + 11 - 1 - 9 = -11, about 233 Hz.
    return Transposed(440, (octave - 4) * 12 + static_cast<int>(letter) + accidental - 9);
}

/// The words of a layer or of a sound's head, with the `key=value` ones set apart.
class Phrase {
public:
    explicit Phrase(const std::string& text)
    {
        // A bar line `|` standing alone is dropped, so it takes no step. When a key is repeated,
        // the last value wins.
        for (const std::string& word : Split(text, ' ')) {
            if (const size_t equals = word.find('='); equals != std::string::npos)
                options[word.substr(0, equals)] = Number(word.substr(equals + 1));
            else if (word != "|")
                words.push_back(word);
        }
    }

    // Removes the option as it reads it, so a second `Take` of the same key gives the fallback.
    float Take(const std::string& key, float fallback)
    {
        const auto option = options.extract(key);
        return option ? option.mapped() : fallback;
    }

    // Call it after the last `Take`; an option not yet taken counts as unknown.
    void RefuseLeftovers() const
    {
        if (!options.empty())
            Fail("unknown option '" + options.begin()->first + "'");
    }

    Words words;

private:
    std::map<std::string, float> options;
};

/// Writes out every `(words)*n`, innermost first.
std::string ExpandRepeats(std::string text)
{
    // The first `)*` and the nearest `(` before it enclose no other repeat, which makes them an
    // innermost pair. `(a (b)*2)*2` first becomes `(a b b)*2`, then `a b b a b b`, apart from
    // extra spaces.
    for (size_t close; (close = text.find(")*")) != std::string::npos;) {
        const size_t open = text.rfind('(', close);
        if (open == std::string::npos)
            Fail("')' without '('");
        // Without digits after `)*` the count is an empty word, which `Number` refuses.
        const size_t end = std::min(text.find_first_not_of("0123456789", close + 2), text.size());
        std::string repeated;
        // The spaces around each copy keep its steps from running into their neighbours. A count
        // of 0 removes the group.
        for (float left = Number(text.substr(close + 2, end - close - 2)); left > 0; --left)
            repeated += " " + text.substr(open + 1, close - open - 1) + " ";
        text.replace(open, end - open, repeated);
    }
    return text;
}

// Needs at least one word, the voice; `AddSound` skips empty layers before calling.
void AddLayer(Recipe& recipe, Phrase& layer, std::optional<float> beat)
{
    const Voice* voice = FindVoice(layer.words[0]);
    if (!voice)
        Fail("unknown voice '" + layer.words[0] + "'");
    Words steps(layer.words.begin() + 1, layer.words.end());
    if (steps.empty())
        steps = {"x"};

    // Seconds per beat, or 1 when the sound has no tempo, so `step`, `at` and `len` are in beats
    // or in seconds. At 120 bpm the unit is 0.5 and the default step lasts 0.25 s.
    const float unit = beat.value_or(1);
    const float step = layer.Take("step", beat ? 0.5f : 0.08f) * unit;
    const float at = layer.Take("at", 0) * unit;
    // The division cancels the factor, so a voice's own length stays in seconds at any tempo.
    const float length = layer.Take("len", voice->length / unit) * unit;
    const float volume = layer.Take("vol", 1);
    const float fade = layer.Take("fade", 1);
    const float up = layer.Take("up", 0);
    const float rise = layer.Take("rise", 0);
    const float attack = layer.Take("attack", voice->attack);
    const float vibrato = layer.Take("vib", voice->vibrato);
    layer.RefuseLeftovers();
    if (step <= 0 || length <= 0 || at < 0 || at + step * steps.size() + length > LongestSound)
        Fail("'step', 'len' or 'at' is out of range");

    // A part that is shorter than the loop goes round until the loop is full.
    const size_t count = recipe.loopLength > 0 ? std::lround(std::max(0.f, recipe.loopLength - at) / step) : 0;
    // With a loop of 4 s and steps of 0.25 s, 16 steps are played, so a pattern of 4 goes round
    // four times. A pattern longer than the loop is still played whole.
    for (size_t i = 0; i < std::max(count, steps.size()); ++i) {
        // `rise` and `fade` count from `place`, not `i`, so they start afresh with each round.
        const size_t place = i % steps.size();
        if (steps[place] == "." || steps[place] == "-")
            continue;
        // Each `-` after a step lengthens it by one step: `C4 - -` lasts `len` plus two steps. The
        // count stops at the end of the pattern, so a `-` that opens it is a rest.
        size_t held = 0;
        while (place + held + 1 < steps.size() && steps[place + held + 1] == "-")
            ++held;
        // Commas make a chord, one note for each tone. A tone without `>` has the same front and
        // back, so it doesn't glide.
        for (const std::string& tone : Split(steps[place], ',')) {
            const Words glide = Split(tone, '>');
            if (glide.empty())
                Fail("'>' needs a pitch on each side");
            // With `up=2 rise=1` the third step is shifted by 2 + 1 * 2 = 4 semitones.
            const float shift = up + rise * place;
            recipe.notes.push_back({.voice = voice,
                                    .start = at + step * i,
                                    .length = length + step * held,
                                    .pitch = Transposed(Pitch(glide.front(), *voice), shift),
                                    .endPitch = Transposed(Pitch(glide.back(), *voice), shift),
                                    .volume = volume * std::pow(fade, static_cast<float>(place)),
                                    .attack = attack,
                                    .vibrato = vibrato});
        }
    }
}

/// Adds `name_1` to `name_N`, each `interval` semitones above the one before.
void AddVariants(std::vector<Recipe>& recipes, const Recipe& first, int count, float interval)
{
    // The first variant keeps the written pitch, since its shift is `interval * 0`.
    for (int i = 0; i < count; ++i) {
        Recipe& variant = recipes.emplace_back(first);
        variant.name += "_" + std::to_string(i + 1);
        for (Note& note : variant.notes) {
            note.pitch = Transposed(note.pitch, interval * i);
            note.endPitch = Transposed(note.endPitch, interval * i);
        }
    }
}

void AddSound(std::vector<Recipe>& recipes, const std::string& text)
{
    const size_t colon = text.find(':');
    Phrase head(text.substr(0, colon));
    if (colon == std::string::npos || head.words.size() != 1 || head.words[0].find('/') != std::string::npos)
        Fail("expected 'name [options]: layers'");

    Recipe recipe{.name = head.words[0]};
    const float tempo = head.Take("bpm", 0);
    // Without a positive `bpm` there is no beat, and times are read as seconds.
    const std::optional<float> beat = tempo > 0 ? std::optional(60 / tempo) : std::nullopt;
    recipe.loopLength = head.Take("loop", 0) * beat.value_or(1);
    recipe.room = head.Take("room", recipe.room);
    recipe.gain = head.Take("gain", recipe.gain);
    const int variants = static_cast<int>(head.Take("variants", 0));
    // In the head `rise` is the distance between variants; in a layer it is the distance between
    // steps.
    const float interval = head.Take("rise", 1);
    head.RefuseLeftovers();
    if (recipe.loopLength > LongestSound || recipe.gain <= 0 || recipe.gain > 1)
        Fail("'loop' or 'gain' is out of range");

    // Repeats are written out before the split, so a `+` inside brackets is repeated too and
    // separates layers.
    for (const std::string& part : Split(ExpandRepeats(text.substr(colon + 1)), '+')) {
        if (Phrase layer(part); !layer.words.empty())
            AddLayer(recipe, layer, beat);
    }
    if (recipe.notes.empty())
        Fail("'" + recipe.name + "' has no notes");
    if (std::ranges::count(recipes, recipe.name, &Recipe::name) > 0)
        Fail("'" + recipe.name + "' is defined twice");
    // With variants only the numbered names are added, not the bare one.
    if (variants > 0)
        AddVariants(recipes, recipe, variants, interval);
    else
        recipes.push_back(std::move(recipe));
}

} // namespace

std::vector<Recipe> ParseRecipes(std::string_view text)
{
    // Each entry keeps the number of its first line, which is the one a mistake is reported under,
    // even if it stands in a continuation.
    std::vector<std::pair<int, std::string>> entries;
    std::istringstream stream{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#')
            continue;
        // An indented line continues the entry above, and its leading spaces keep the words apart.
        // Blank lines and comments in between don't end the entry.
        if (first > 0 && !entries.empty())
            entries.back().second += line;
        else
            entries.emplace_back(number, line);
    }

    std::vector<Recipe> recipes;
    for (const auto& [line, entry] : entries) {
        try {
            AddSound(recipes, entry);
        } catch (const std::runtime_error& error) {
            Fail("line " + std::to_string(line) + ": " + error.what());
        }
    }
    return recipes;
}

} // namespace sounds
