#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A number such as "4", or a range such as "2..5" from which every read draws anew.
class ValueString {
public:
    explicit ValueString(std::string_view source);

    /// Parses each text once, whatever its case.
    static const ValueString& valString(std::string_view source);
    static int intValue(std::string_view source) { return valString(source).intVal(); }
    static float floatValue(std::string_view source) { return valString(source).floatVal(); }
    static bool boolValue(std::string_view source) { return valString(source).boolValue(); }

    /// A range never gives its upper bound.
    int intVal() const;
    float floatVal() const;
    bool boolValue() const { return boolVal; }

    std::string rawString;
    float upperBound = 0;
    float lowerBound = 0;
    bool boolVal = false;
    bool range = false;
};

/// Reads the seconds between movers: "1,3,2" is a list and "1..3" a range. Blank text changes nothing.
void readSpawnTiming(std::string_view source, std::vector<float>& timing, bool& isRange);

/// One item of a list such as "rock:3,cactus".
struct WeightedName {
    std::string name;
    int weight = 1;
};

/// Blanks belong to the names.
std::vector<WeightedName> readWeightedNames(std::string_view source);
