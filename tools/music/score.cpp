/*
 * Reads a score: the tempo, the band, the chords, and the passages in the order in which they are
 * played. ScoreReader works its way down from a line of passages to a passage, a bar and a word or
 * drum mark, and add_notes() puts the notes into the score. Positions and lengths are in
 * semiquavers. A Voice remembers how far its player has come in a passage, while score.length is
 * where the passages being added begin.
 */
#include "music/score.h"

#include <map>

#include "common/sections.h"
#include "pc/midi.h"

namespace tools {
namespace {

constexpr int bar_length = 4 * semiquavers_per_beat;
constexpr int keys_per_octave = 12;
constexpr int usual_velocity = 84;
constexpr int shortest_semiquaver = 25;
constexpr int longest_semiquaver = 200;

const std::map<std::string, int> dynamics{{"p", 64}, {"mf", usual_velocity}, {"f", 102}, {"ff", 116}};
const std::map<char, int> strokes{{'.', 0}, {'o', 58}, {'x', 84}, {'X', 108}};
const std::map<char, int> naturals{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

using Chords = std::map<std::string, std::vector<int>>;

// A player or a drum, and how far it has come in a passage.
struct Voice {
    int channel = 0;
    int drum_key = 0;
    int position = 0;
    int length = semiquavers_per_beat;
    int velocity = usual_velocity;
};

using Voices = std::map<std::string, Voice>;

int midi_value(const Place& place, std::string_view word) { return place.number(word, 0, pc::highest_midi_value); }

// C0 is key 12, so C4 is 12 * 5 = 60 and Bb3 is 12 * 4 + 11 - 1 = 58. With octaves from 0 to 8 the
// result stays between 11 and 120, within MIDI's range.
int key_of(const Place& place, std::string_view name) {
    if (name.size() < 2 || !naturals.contains(name[0])) place.fail('"' + std::string(name) + "\" is no note or chord");
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const int octave = place.number(name.substr(accidental == 0 ? 1 : 2), 0, 8);
    return keys_per_octave * (octave + 1) + naturals.at(name[0]) + accidental;
}

std::vector<int> keys_of(const Place& place, const std::vector<std::string>& names) {
    std::vector<int> keys;
    keys.reserve(names.size());
    for (const std::string& name : names) keys.push_back(key_of(place, name));
    return keys;
}

class ScoreReader {
public:
    explicit ScoreReader(const Source& source) : sections(source) {}

    // To be called once, as it adds to the members. The band and the chords must be known before
    // the order is read, which plays the passages straight away.
    Score read() {
        const Line& tempo = sections.find("Semiquaver").only_line();
        score.ticks_per_semiquaver = tempo.number(tempo.text, shortest_semiquaver, longest_semiquaver);
        if (score.ticks_per_semiquaver % ticks_per_grain != 0) tempo.fail("the ticks must be a multiple of 5");
        for (const Line& line : sections.find("Players").lines) add_player(line);
        for (const Line& line : sections.find("Drums").lines) {
            const auto fields = bar_fields(line, 2, 2);
            band[fields[0]] = {pc::drum_channel, midi_value(line, fields[1])};
        }
        for (const Line& line : sections.find("Chords").lines) {
            const auto fields = bar_fields(line, 2, 2);
            // Made of notes only: a chord cannot name another chord.
            chords[fields[0]] = keys_of(line, split(fields[1]));
        }
        for (const Line& line : sections.find("Order").lines) add_together(line);
        return score;
    }

private:
    void add_player(const Line& line) {
        const auto fields = bar_fields(line, 5, 5);
        // Channels are given out in turn, stepping over that of the drums: if it is 9, the tenth
        // player gets 10.
        int channel = std::ssize(score.instruments);
        if (channel >= pc::drum_channel) ++channel;
        if (channel == pc::midi_channels) line.fail("there is no channel left");
        const auto value = [&](int field) { return midi_value(line, fields[field]); };
        score.instruments.push_back({channel, value(1), value(2), value(3), value(4)});
        band[fields[0]] = {channel};
    }

    // Passages on one line sound together: score.length moves on only after the last of them, so
    // all begin at the same point.
    void add_together(const Line& order) {
        int length = 0;
        for (const std::string& title : split(order.text, "|")) {
            const Section& passage = sections.find(title, order);
            for (const auto& [name, voice] : add_passage(passage)) {
                if (length == 0) length = voice.position;
                if (voice.position != length) passage.place.fail(name + " does not end with the others");
            }
        }
        score.length += length;
    }

    Voices add_passage(const Section& passage) {
        Voices voices;
        for (const Line& line : passage.lines) {
            const std::string name = split(line.text).front();
            if (!band.contains(name)) line.fail(name + " is not in the band");
            // Copied from the band at the name's first line in the passage, so each passage starts
            // with the usual length and velocity. Later lines of the same name carry on where the
            // last one stopped.
            Voice& voice = voices.try_emplace(name, band.at(name)).first->second;
            for (const std::string& bar : split(line.text.substr(name.size()), "|")) add_bar(line, bar, voice);
        }
        return voices;
    }

    void add_bar(const Place& place, const std::string& bar, Voice& voice) {
        const int end = voice.position + bar_length;
        if (voice.channel == pc::drum_channel) {
            for (const char mark : bar) add_stroke(place, mark, voice);
        } else {
            for (const std::string& word : split(bar)) add_word(place, word, voice);
        }
        // A note cannot be held across a bar line, since each bar must end exactly here.
        if (voice.position != end) place.fail("\"" + bar + "\" is not sixteen semiquavers long");
    }

    void add_stroke(const Place& place, char mark, Voice& voice) {
        if (!strokes.contains(mark)) place.fail("a drum's marks are X, x, o and the full stop");
        voice.length = 1;
        voice.velocity = strokes.at(mark);
        add_notes(voice.velocity == 0 ? std::vector<int>{} : std::vector{voice.drum_key}, voice);
    }

    // A dynamic lasts until the next one, and so does a length: in "C4:8 E4" both notes are eight
    // semiquavers long.
    void add_word(const Place& place, const std::string& word, Voice& voice) {
        if (dynamics.contains(word)) {
            voice.velocity = dynamics.at(word);
            return;
        }
        const std::string name = word.substr(0, word.find(':'));
        if (name != word) voice.length = place.number(word.substr(name.size() + 1), 1, bar_length);
        if (name == "-") return add_notes({}, voice);
        // A chord's name is tried before a note's. Otherwise the word is one or more notes joined
        // by plus signs, such as C4+E4.
        add_notes(chords.contains(name) ? chords.at(name) : keys_of(place, split(name, "+")), voice);
    }

    // The keys sound together, so the position moves only once. With no keys this is a rest.
    void add_notes(const std::vector<int>& keys, Voice& voice) {
        for (const int key : keys) {
            score.notes.push_back({score.length + voice.position, voice.length, voice.channel, key, voice.velocity});
        }
        voice.position += voice.length;
    }

    Sections sections;
    Voices band;
    Chords chords;
    Score score;
};

} // namespace

Score read_score(const Source& source) { return ScoreReader(source).read(); }

} // namespace tools
