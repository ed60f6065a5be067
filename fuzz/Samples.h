// Values with something in every field: the seeds' records, and what the fuzz implementations
// answer, so that a recorded reply carries every nested record.
#pragma once

#include <pelk/pelk.h>

#include <string>

namespace pelk_fuzz {

using namespace vusk::iface::pelk;

// The value and the defined flag follow the same argument: with withValue false the value is never
// set, not even to an empty string, and the flag says so.
inline Parameter parameter(const std::string& key, bool withValue) {
    Parameter p;
    p.setKey(key);
    if (withValue) p.setValue("5");
    p.setIsDefined(withValue);
    return p;
}

// The bounds are stored as given, with no check that min is at most max, so the caller keeps the
// order.
inline Range range(int min, int max) {
    Range r;
    r.setMin(min);
    r.setMax(max);
    return r;
}

// The range is filled although the type is an enumeration, so that one record carries both nested
// parts. The default "a" is one of the two enum values; keep it so when changing either.
inline ParameterDetail fullDetail() {
    ParameterDetail d;
    d.setKey("key");
    d.setGroup("group");
    d.setParameterType(PARAMETERTYPE_ENUM);
    d.setRange(range(1, 5));
    d.setUnit(UNIT_TENTH_DEGREE_CELCIUS);
    d.setEnumValues(EnumValues{"a", "b"});
    d.setVisible(true);
    d.setCritical(true);
    d.setScope(SCOPETYPE_PRINT_MODE);
    d.setDefaultvalue("a");
    return d;
}

inline MediaFormat format() {
    MediaFormat f;
    f.setId(FORMATID_FORMAT_A4);
    f.setWidth(210);
    f.setLength(297);
    f.setRegionList(RegionList{REGION_US, REGION_ASIA});
    f.setName("A4");
    f.setImperialName("8.3x11.7");
    return f;
}

// False and the empty string are set explicitly here, which exercises those setters beside the
// untouched MediaQuery that the seeds also encode.
inline MediaQuery query() {
    MediaQuery q;
    q.setName("plain");
    q.setIsTab(false);
    q.setMaxWeight(200);
    q.setColorName("");
    return q;
}

inline MovedMedia moved(int id, int position) {
    MovedMedia m;
    m.setMovedMediaId(id);
    m.setNewPosition(position);
    return m;
}

inline ReadResult readResult() {
    ReadResult r;
    r.setError(READERROR_SYNTAX_ERROR);
    r.setLine(42);
    r.setMessage("x");
    return r;
}

inline HtProfileSet htProfile() {
    HtProfileSet h;
    h.setHt("ht");
    h.setProfile("profile");
    h.setPath("/p");
    return h;
}

inline MediapackCmSet cmSet() {
    MediapackCmSet m;
    m.setFamilyName("family");
    m.setVersion("1");
    m.setPackSegment("s");
    // One filled and one default element, so the list mixes both kinds of nested record.
    m.setHtProfiles(HtProfileSetList{htProfile(), HtProfileSet()});
    m.setParameterDetails(ParameterDetails{fullDetail()});
    return m;
}

inline ProductSpecificParameters tuning() {
    ProductSpecificParameters p;
    p.setSurface(SURFACE_COATED_1SIDED);
    // Negative, so that a sign has to survive the encoding.
    p.setXElongation1Lef(-2);
    p.setMediaFamily("Bond");
    p.setOriented(false);
    // The cast stores a raw number, so no named enumerator is needed.
    p.setSurfaceBravik(static_cast<SurfaceBravik>(42));
    p.setLBypassMotorSpd(7);
    return p;
}

inline SettingItem item(const std::string& key, const std::string& value) {
    SettingItem i;
    i.setKey(key);
    i.setValue(value);
    return i;
}

// Builds on tuning() and parameter(), so a change to either also changes the seeds made from this
// record.
inline Media fullMedia() {
    Media m;
    m.setName("Plain 80");
    m.setType("plain");
    m.setId(7);
    m.setIsTab(true);
    m.setWidth(2100);
    m.setLength(2970);
    m.setWeight(80);
    m.setColorName("white");
    m.setRgbValue(0xFFFFFF);
    m.setInsertType(INSERTTYPE_WARM);
    m.setThickness(100);
    m.setThicknessAccuracy(-3);
    m.setProductSpecificParameters(tuning());
    // The three parameters cover three states: key with value "5", wholly default, and, in the
    // next list, key without a value.
    m.setGenericParameters(Parameters{parameter("a", true), Parameter()});
    m.setMediaParameters(Parameters{parameter("b", false)});
    m.setHasDefaultAdjustments(true);
    return m;
}

inline PossibleValues possibleValues() {
    PossibleValues p;
    p.setSubKeys(SettingKeys{"a", "b"});
    // Two lists for the two sub keys, of lengths 2 and 0, so an empty inner list is covered too.
    p.setValues(SettingValuesList{SettingValues{"x", "y"}, SettingValues{}});
    return p;
}

}  // namespace pelk_fuzz
