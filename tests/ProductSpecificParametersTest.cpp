// The product-specific parameter record: its table, the five accessors of every field, copies,
// comparison and text form.
#include "PspFields.h"
#include "RecordChecks.h"
#include "TestSupport.h"

#include <pelk/ProductSpecificParameters.h>
#include <pelk/ProductSpecificParametersMarshaller.h>
#include <pelk/ToString.h>

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <typeinfo>

namespace {

using namespace pelk_test;
using namespace vusk::iface::pelk;
using Psp = ProductSpecificParameters;

// --- the table ---------------------------------------------------------------------------------

TEST(PspTable, HasTheFieldsOfEachKindAtTheirNumbers) {
    const auto& fields = pspFields();
    // The total has to match the kinds counted below: 222 int, 10 bool, 3 string and 12
    // enumeration fields make 247. Adding a field means changing this number, the matching kind
    // and the range of the EachField suite.
    ASSERT_EQ(fields.size(), 247u);

    std::map<Kind, std::vector<int>> byKind;
    std::map<int, std::string> enumerationTypes;
    for (const auto& f : fields) {
        // Numbers are collected in table order, so the list comparisons below check the order of
        // the fields as well as their kinds.
        byKind[f->kind()].push_back(f->number());
        if (f->kind() == Kind::Enumeration) enumerationTypes[f->number()] = f->type();
    }
    EXPECT_EQ(byKind[Kind::Int].size(), 222u);
    EXPECT_EQ(byKind[Kind::Bool], (std::vector<int>{2, 82, 83, 84, 85, 180, 188, 192, 226, 234}));
    EXPECT_EQ(byKind[Kind::String], (std::vector<int>{78, 86, 87}));
    const std::map<int, std::string> expectedTypes = {
        {1, "Surface"},       {77, "Coating"},         {129, "Halftoning"},    {130, "NfcDotgain"},
        {136, "ColorCurve"},  {142, "GroupCurve"},     {157, "SurfaceZanto"},  {158, "FiberDetection"},
        {185, "SurfaceMerix"}, {186, "CustomShape"},   {187, "SurfaceQuilo"},  {233, "SurfaceBravik"}};
    EXPECT_EQ(enumerationTypes, expectedTypes);
}

TEST(PspTable, StemsAndKeysAreUniqueAndAgree) {
    std::set<std::string> stems;
    std::set<std::string> keys;
    for (const auto& f : pspFields()) {
        SCOPED_TRACE(f->stem());
        // insert() reports false in second when the name is already there, which is how a
        // duplicate is caught.
        EXPECT_TRUE(stems.insert(f->stem()).second);
        EXPECT_TRUE(keys.insert(f->key()).second);
        // A key is its stem in lower case with underscores somewhere between the parts.
        std::string folded;
        // Dropping the underscores turns "x_elongation_1_lef" into "xelongation1lef", the lower
        // case of "XElongation1Lef". This does not settle where the underscores belong; the
        // samples further down do that for some fields.
        for (char c : f->key())
            if (c != '_') folded += c;
        std::string lower;
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast to unsigned char first.
        for (char c : f->stem()) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(folded, lower) << f->key();
    }
    // Keys can't be computed from stems: a digit is split off in "x_elongation_1_lef" but stays
    // attached in "side1_curl", and "surfacezanto" has no underscore at all. Since keys appear in
    // the text form, changing one changes the output of toString().
    const std::map<int, std::pair<std::string, std::string>> samples = {
        {1, {"Surface", "surface"}},
        {5, {"XElongation1Lef", "x_elongation_1_lef"}},
        {73, {"Side1Curl", "side1_curl"}},
        {78, {"MediaFamily", "media_family"}},
        {117, {"XOffsetLefPass1", "x_offset_lef_pass1"}},
        {131, {"IpNfcColorSettingStep2corC", "ip_nfc_color_setting_step2cor_c"}},
        {140, {"IpSideShooterTreshold", "ip_side_shooter_treshold"}},
        {157, {"SurfaceZanto", "surfacezanto"}},
        {158, {"Grain", "grain"}},
        {159, {"Type3Id", "type3_id"}},
        {244, {"LFix1MotorSpd", "l_fix1_motor_spd"}},
        {247, {"LBypassMotorSpd", "l_bypass_motor_spd"}}};
    for (const auto& [number, names] : samples) {
        EXPECT_EQ(pspField(number).stem(), names.first) << number;
        EXPECT_EQ(pspField(number).key(), names.second) << number;
    }
}

// --- every field, through its accessors ---------------------------------------------------------

class EachField : public testing::TestWithParam<int> {
protected:
    // The test parameter is the field number, starting at 1, not an index into pspFields().
    const PspField& field() const { return pspField(GetParam()); }

    // Every field but this one is as in `expected`.
    void expectOthersAs(const Psp& r, const Psp& expected) const {
        // The ASSERTs in this loop end just this helper at the first difference; the calling test
        // carries on. They also require the helper to return void.
        for (const auto& other : pspFields()) {
            if (other->number() == GetParam()) continue;
            ASSERT_EQ(other->has(r), other->has(expected)) << other->stem();
            // The value is read only when present, because a getter on an absent field writes a
            // log record and throws, which would disturb tests that count records.
            if (other->has(r)) {
                ASSERT_EQ(other->get(r), other->get(expected)) << other->stem();
            }
        }
    }
};

TEST_P(EachField, IsAbsentUntilSetAndAfterClear) {
    const PspField& f = field();
    // The capture stays open for the whole test, so the check at the end covers every call made on
    // the field, including the reads with a default.
    keblog::Capture capture;
    Psp r;
    EXPECT_FALSE(f.has(r));
    EXPECT_EQ(f.getOrDefault(r, Sample::Own), f.text(Sample::Own));

    // Plain values (0, false, "", the first enumerator) are present values too.
    f.set(r, Sample::Plain);
    EXPECT_TRUE(f.has(r));
    EXPECT_EQ(f.get(r), f.text(Sample::Plain));
    EXPECT_EQ(f.getOrDefault(r, Sample::Own), f.text(Sample::Plain)) << "the default is ignored";
    expectOthersAs(r, Psp());
    // Holding even a plain value such as 0 or "" puts the record after the empty one, because
    // absent sorts before present.
    EXPECT_GT(r, Psp());

    f.set(r, Sample::Own);
    EXPECT_EQ(f.get(r), f.text(Sample::Own)) << "the second value replaces the first";

    f.clear(r);
    EXPECT_FALSE(f.has(r));
    // The old value must play no part in comparison once the field is cleared, whether or not it
    // is still stored somewhere.
    EXPECT_EQ(r, Psp()) << "a cleared field is as one never set";
    // Clearing an absent field is allowed and changes nothing, and the field can be set again
    // afterwards.
    f.clear(r);
    EXPECT_FALSE(f.has(r));
    f.set(r, Sample::Plain);
    EXPECT_EQ(f.get(r), f.text(Sample::Plain));
    EXPECT_EQ(capture.size(), 0u) << "only a getter on an absent field writes a record";
}

TEST_P(EachField, GetterOnAnAbsentFieldWritesTheRecordThenThrows) {
    const PspField& f = field();
    // All other fields are filled, so the exception can come only from the one field cleared here,
    // and a getter that looked at a neighbour's presence would not throw.
    Psp r = fullPsp(Sample::Own);
    f.clear(r);
    keblog::Capture capture;
    try {
        f.get(r);
        FAIL() << "no exception";
    } catch (const std::bad_cast& e) {
        EXPECT_STREQ(e.what(), "bad cast");
        // Counting inside the handler shows that the record was already written when the exception
        // arrived. ASSERT is used because the next line takes the first record.
        ASSERT_EQ(capture.size(), 1u) << "the record comes before the exception";
        const keblog::Record record = capture.records().at(0);
        EXPECT_EQ(record.kind, keblog::Record::Kind::Fatal);
        EXPECT_EQ(record.message, "Optional not assigned");
        // Each getter must report its own name: for field 78 the expected function ends in
        // "getMediaFamily". A getter copied from another field without changing the name fails
        // here.
        EXPECT_EQ(record.function, "vusk::iface::pelk::ProductSpecificParameters::get" + f.stem());
        EXPECT_EQ(record.constant, 1);
        EXPECT_EQ(record.code, 11504);
        EXPECT_EQ(record.component, "PELK");
        EXPECT_FALSE(record.file.empty());
        EXPECT_GT(record.line, 0);
    }
    // The failed read must leave the record as it was: the field is still absent and the others
    // still have their values.
    EXPECT_FALSE(f.has(r));
    expectOthersAs(r, fullPsp(Sample::Own));
}

// Starting from a full record exposes a setter or clearer that hits a neighbouring field, which an
// empty record would hide in the case of clear.
TEST_P(EachField, SetAndClearTouchOnlyTheirField) {
    const PspField& f = field();
    Psp r = fullPsp(Sample::Own);
    f.set(r, Sample::Plain);
    expectOthersAs(r, fullPsp(Sample::Own));
    f.clear(r);
    expectOthersAs(r, fullPsp(Sample::Own));
    // All other fields are equal, so this one decides, and absent comes before present.
    EXPECT_LT(r, fullPsp(Sample::Own));
}

// The record with only this field present: its text entry and its place on the wire.
TEST_P(EachField, HasItsTextEntryAndItsWirePosition) {
    const PspField& f = field();
    for (Sample s : {Sample::Plain, Sample::Own}) {
        Psp r;
        f.set(r, s);
        std::string text = "ProductSpecificParameters";
        for (const auto& other : pspFields()) {
            text += "; " + other->key();
            // The field is recognised by its address, which works because pspField() returns a
            // reference to the same object that pspFields() holds.
            text += other.get() == &f ? "=" + f.text(s) : "='none'";
        }
        EXPECT_EQ(r.toString(), text);

        const auto n = static_cast<std::size_t>(f.number());
        // A present field is a 1 followed by its value, an absent one a single 0. For field 5, an
        // int, that is 4 zeros, the 1, 4 value bytes and 242 zeros: 251 bytes in all. The order of
        // the fields is thus part of the format, and moving one breaks data already encoded.
        const Bytes wire = concat({zeros(n - 1), {1}, f.wire(s), zeros(247 - n)});
        // The stream is created with exactly the expected size, so an encoder that writes more
        // than it should runs into the allocated limit.
        auto stream = emptyStream(wire.size());
        ProductSpecificParametersMarshaller::Encode(stream, r, nullptr);
        EXPECT_EQ(stream->Bytes(), wire);
        EXPECT_EQ(ProductSpecificParametersMarshaller::SizeOf(r), static_cast<int>(wire.size()));
        const Psp decoded = ProductSpecificParametersMarshaller::Decode(stream, nullptr);
        // Decoding has to consume the trailing zeros of absent fields too; bytes left over here
        // would be taken for the start of the next value in a longer stream.
        EXPECT_EQ(stream->Remaining(), 0u);
        EXPECT_EQ(decoded, r);
        EXPECT_EQ(f.get(decoded), f.text(s));
        expectOthersAs(decoded, Psp());
    }
}

// testing::Range leaves out its upper bound, so 248 gives the numbers 1 to 247. The stems become
// test names, which GoogleTest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ProductSpecificParameters, EachField, testing::Range(1, 248),
                         [](const testing::TestParamInfo<int>& param) { return pspField(param.param).stem(); });

// --- values, copies ----------------------------------------------------------------------------

TEST(PspRecord, StoresEveryValueUnchanged) {
    Psp r;
    // The extreme int values are ordinary values, so no number may be reserved to mean "absent".
    r.setXElongation1Lef(INT_MIN);
    r.setLBypassMotorSpd(INT_MAX);
    r.setSurface(static_cast<Surface>(11));  // one past the last enumerator
    r.setGrain(static_cast<FiberDetection>(-3));
    // The length is given because of the embedded zero: a, the zero, 0xFF, the semicolon and the
    // six characters of 'none' with its quotes make 10 bytes. The content imitates the mark for an
    // absent field and must still come back as plain text.
    const std::string bytes("a\0\xff;'none'", 10);
    r.setVersion(bytes);
    EXPECT_EQ(r.getXElongation1Lef(), INT_MIN);
    EXPECT_EQ(r.getLBypassMotorSpd(), INT_MAX);
    EXPECT_EQ(r.getSurface(), static_cast<Surface>(11));
    EXPECT_EQ(r.getGrain(), static_cast<FiberDetection>(-3));
    EXPECT_EQ(r.getVersion(), bytes);
}

TEST(PspRecord, ACopyIsEqualAndIndependent) {
    Psp source = fullPsp(Sample::Own);
    // One absent field in the source shows that a copy takes over absence as well as values.
    source.clearOriented();
    Psp copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_FALSE(copy.hasOriented());

    // The copy is changed in three ways, by replacing, clearing and setting a field, and the
    // source must notice none of them. The change to the source further down tests the other
    // direction.
    copy.setMediaFamily("changed");
    copy.clearVersion();
    copy.setOriented(true);
    EXPECT_EQ(source.getMediaFamily(), "s78");
    EXPECT_EQ(source.getVersion(), "s87");
    EXPECT_FALSE(source.hasOriented());

    source.setOriginalMediaId("also changed");
    EXPECT_EQ(copy.getOriginalMediaId(), "s86");

    std::string got = copy.getMediaFamily();
    got += "!";
    EXPECT_EQ(copy.getMediaFamily(), "changed");

    Psp assigned;
    assigned = source;
    EXPECT_EQ(assigned, source);
    Psp moved(std::move(assigned));
    EXPECT_EQ(moved, source);
    // The moved-from record is not read before this line; it gets a new value here and must then
    // be fully usable again.
    assigned = std::move(moved);
    EXPECT_EQ(assigned, source);
}

TEST(PspRecord, ADefaultRecordHasNoField) {
    const Psp r;
    keblog::Capture capture;
    // Reading with a default works on a const record and stays silent in the log, unlike the plain
    // getter below, which adds exactly one record.
    EXPECT_EQ(r.getOrDefaultMediaFamily("d"), "d");
    EXPECT_EQ(r.getOrDefaultShape(CUSTOMSHAPE_ENVELOPE), CUSTOMSHAPE_ENVELOPE);
    EXPECT_FALSE(r.getOrDefaultMirror(false));
    EXPECT_EQ(capture.size(), 0u);
    EXPECT_THROW(r.getSurfaceZanto(), std::bad_cast);
    ASSERT_EQ(capture.size(), 1u);
    EXPECT_EQ(capture.records()[0].function, "vusk::iface::pelk::ProductSpecificParameters::getSurfaceZanto");
}

// --- comparison --------------------------------------------------------------------------------

Psp with(Psp r, void (*change)(Psp&)) {
    // The record is taken by value, so the shared base records none and full stay unchanged. The
    // change is a plain function pointer, which means the lambdas passed in can't capture
    // anything.
    change(r);
    return r;
}

// Pairs in which the first record sorts before the second.
std::vector<std::pair<Psp, Psp>> orderedPairs() {
    const Psp none;
    const Psp full = fullPsp(Sample::Own);
    std::vector<std::pair<Psp, Psp>> pairs;
    // Ints compare as signed numbers. As unsigned ones, -1 would be the largest value and this
    // pair would be the wrong way round.
    pairs.emplace_back(with(none, [](Psp& r) { r.setSheetThickness(-1); }),
                       with(none, [](Psp& r) { r.setSheetThickness(0); }));
    pairs.emplace_back(with(none, [](Psp& r) { r.setMirror(false); }), with(none, [](Psp& r) { r.setMirror(true); }));
    // Strings compare byte by byte without regard to the alphabet or case: 'B' is 0x42 and 'a' is
    // 0x61. When one string is the beginning of another, as with "a" and "ab", the shorter comes
    // first.
    pairs.emplace_back(with(none, [](Psp& r) { r.setMediaFamily("B"); }),
                       with(none, [](Psp& r) { r.setMediaFamily("a"); }));
    pairs.emplace_back(with(none, [](Psp& r) { r.setMediaFamily("a"); }),
                       with(none, [](Psp& r) { r.setMediaFamily("ab"); }));
    // Bytes count as unsigned here: 0x7F is 127 and 0x80 is 128, whereas a signed char would make
    // the second one -128 and turn the order round.
    pairs.emplace_back(with(none, [](Psp& r) { r.setVersion("\x7f"); }),
                       with(none, [](Psp& r) { r.setVersion("\x80"); }));
    // An empty string is a present value, so it sorts after the absent field.
    pairs.emplace_back(none, with(none, [](Psp& r) { r.setVersion(""); }));
    // Enumerations compare by their number, including numbers that have no enumerator, such as 42
    // here and -1 in the next pair.
    pairs.emplace_back(with(none, [](Psp& r) { r.setSurface(SURFACE_CARBONLESS); }),
                       with(none, [](Psp& r) { r.setSurface(static_cast<Surface>(42)); }));
    pairs.emplace_back(with(none, [](Psp& r) { r.setSurface(static_cast<Surface>(-1)); }),
                       with(none, [](Psp& r) { r.setSurface(SURFACE_NORMAL); }));
    // Only field 247 differs.
    pairs.emplace_back(with(full, [](Psp& r) { r.setLBypassMotorSpd(-1); }),
                       with(full, [](Psp& r) { r.setLBypassMotorSpd(0); }));
    // Even the last field tells records apart: without it the record comes before the full one.
    pairs.emplace_back(with(full, [](Psp& r) { r.clearLBypassMotorSpd(); }), full);
    // The first differing field decides, whatever follows.
    pairs.emplace_back(with(full, [](Psp& r) { r.clearSurface(); }),
                       with(none, [](Psp& r) { r.setSurface(SURFACE_NORMAL); }));
    // The second record is given a surface because an absent one would make it sort first.
    // Oriented is field 2, and false sorts before true; the many later fields present in just the
    // first record must not change that.
    pairs.emplace_back(with(full, [](Psp& r) { r.setOriented(false); }),
                       with(none, [](Psp& r) {
                           r.setSurface(static_cast<Surface>(1));
                           r.setOriented(true);
                       }));
    return pairs;
}

TEST(PspComparison, FirstDifferingFieldDecidesAndAbsentComesFirst) { expectOrdered(orderedPairs()); }

TEST(PspComparison, EqualRecordsAreNeitherLessNorGreater) {
    std::vector<std::pair<Psp, Psp>> equal;
    equal.emplace_back(Psp(), Psp());
    equal.emplace_back(fullPsp(Sample::Own), fullPsp(Sample::Own));
    equal.emplace_back(with(Psp(), [](Psp& r) { r.setMediaFamily(""); }),
                       with(Psp(), [](Psp& r) { r.setMediaFamily(""); }));
    // A field that was set and then cleared must leave no trace in the comparison, so the record
    // equals a new one.
    equal.emplace_back(with(Psp(), [](Psp& r) {
                           r.setVersion("v");
                           r.clearVersion();
                       }),
                       Psp());
    for (const auto& [a, b] : equal) expectEquivalent(a, b);
}

TEST(PspComparison, IsAStrictWeakOrderWhoseEquivalenceIsEquality) {
    std::vector<Psp> records = {Psp(), fullPsp(Sample::Own), fullPsp(Sample::Plain)};
    // The pairs reuse the base records, so the list holds equal records in separate objects as
    // well as different ones. That way both outcomes of the comparison below occur for distinct
    // objects.
    for (const auto& [a, b] : orderedPairs()) {
        records.push_back(a);
        records.push_back(b);
    }
    for (const Psp& a : records) {
        EXPECT_FALSE(a < a);
        for (const Psp& b : records) {
            // Records of which neither is less must be equal, and the other way round. If
            // operator< left out a field that operator== looks at, std::set would treat two
            // different records as one.
            EXPECT_EQ(!(a < b) && !(b < a), a == b);
            if (!(a < b)) continue;
            // The inner loop tests transitivity: from a < b and b < c must follow a < c. Pairs not
            // in order were skipped above, since they say nothing about it.
            for (const Psp& c : records) {
                if (b < c) {
                    EXPECT_TRUE(a < c);
                }
            }
        }
    }
}

// --- text form ---------------------------------------------------------------------------------

bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool endsWith(const std::string& s, const std::string& suffix) {
    // The length is checked first because the subtraction is unsigned: with a shorter s it would
    // wrap to a huge position and compare() would throw std::out_of_range.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST(PspText, ShowsPresentValuesAndMarksAbsentFields) {
    Psp r;
    r.setSurface(SURFACE_COATED_1SIDED);
    r.setOriented(true);
    r.setMediaFamily("Bond");
    const std::string text = r.toString();
    EXPECT_TRUE(startsWith(text,
                           "ProductSpecificParameters; surface=SURFACE_COATED_1SIDED; oriented=1; "
                           "measured_x_sheet_size_delta_lef='none'"))
        << text;
    // This entry lies in the middle of the text, so it shows that a present value stands between
    // absent neighbours in field order. Strings are written without quotes, while the mark for
    // absence has them.
    EXPECT_NE(text.find("; coated='none'; media_family=Bond; sheet_thickness='none'"), std::string::npos);
    EXPECT_TRUE(endsWith(text, "; l_bypass_motor_spd='none'"));
}

TEST(PspText, ADefaultRecordListsEveryFieldAsAbsent) {
    const std::string text = Psp().toString();
    EXPECT_TRUE(startsWith(text, "ProductSpecificParameters; surface='none'; oriented='none'"));
    EXPECT_TRUE(endsWith(text, "; l_bypass_motor_spd='none'"));
    std::size_t count = 0;
    // The search resumes one character after the last hit, so each mark is counted once, and the
    // 247 hits stand for one mark per field.
    for (auto at = text.find("='none'"); at != std::string::npos; at = text.find("='none'", at + 1)) ++count;
    EXPECT_EQ(count, 247u);
}

TEST(PspText, WritesValuesAsTheyAre) {
    struct Case {
        void (*change)(Psp&);
        std::string entry;
    };
    // Most entries run on into the key of the next field, which pins down where the value ends and
    // shows stray characters. Bools appear as 0 or 1, and a number without an enumerator as
    // "unknown" and the type name. Strings are not escaped: a version of "x; y='none'" looks like
    // an extra field, so the text can't be split back into fields reliably.
    const std::vector<Case> cases = {
        {[](Psp& r) { r.setMediaFamily(""); }, "; media_family=; sheet_thickness='none'"},
        {[](Psp& r) { r.setXElongation(-5); }, "; x_elongation=-5; coated='none'"},
        {[](Psp& r) { r.setFrontPrintable(false); }, "; front_printable=0; back_printable='none'"},
        {[](Psp& r) { r.setSurface(static_cast<Surface>(11)); }, "ProductSpecificParameters; surface=unknown Surface;"},
        {[](Psp& r) { r.setGrain(FIBERDETECTION_VERTICAL); }, "; grain=FIBERDETECTION_VERTICAL; type3_id="},
        {[](Psp& r) { r.setShape(static_cast<CustomShape>(7)); }, "; shape=unknown CustomShape; surfacequilo="},
        {[](Psp& r) { r.setCoated(COATING_COATED); }, "; coated=COATING_COATED; media_family="},
        {[](Psp& r) { r.setVersion("x; y='none'"); }, "; version=x; y='none'; fix_denu_fan_1_speed="},
        {[](Psp& r) { r.setLBypassMotorSpd(INT_MIN); }, "; l_bypass_motor_spd=-2147483648"},
    };
    for (const Case& c : cases) {
        Psp r;
        c.change(r);
        const std::string text = r.toString();
        EXPECT_NE(text.find(c.entry), std::string::npos) << c.entry << "\n" << text;
    }
}

TEST(PspText, StreamOutputAndToStringGiveTheText) {
    Psp r;
    r.setPrintSpeed(120);
    std::ostringstream os;
    // Text already in the stream must stay, and the operator must return the same stream so that
    // calls can be chained.
    os << "<";
    std::ostream& back = os << r;
    EXPECT_EQ(&back, &os);
    EXPECT_EQ(os.str(), "<" + r.toString());
    EXPECT_EQ(ToString(r), r.toString());

    std::ostringstream padded;
    // A width is used up by the first string written after it. If the record were written piece by
    // piece, its first piece would take the whole width and get far more than three stars.
    padded << std::setw(static_cast<int>(r.toString().size()) + 3) << std::setfill('*') << r;
    EXPECT_EQ(padded.str(), "***" + r.toString()) << "the width applies to the text as a whole";

    // The text form has to ask whether a field is present before reading it; going through the
    // getters would log a fatal record for the first absent field and throw.
    keblog::Capture capture;
    (void)Psp().toString();
    EXPECT_EQ(capture.size(), 0u) << "absent fields are not read";
}

}  // namespace
