// The value handle and the record building blocks, through a record of the tests' own.
#include "TestSupport.h"
#include "core/Record.h"
#include "core/RecordCodecs.h"

#include <pelk/Lists.h>

#include <gtest/gtest.h>

#include <typeinfo>

namespace vusk::iface::pelk {

class GadgetImpl;

#define PELK_GADGET_FIELDS(FIELD, OPTIONAL) \
    FIELD(Name, std::string, name)          \
    FIELD(Count, int, count)                \
    OPTIONAL(Size, int, size)               \
    OPTIONAL(Label, std::string, label)     \
    FIELD(Tags, SettingKeys, tags)

class Gadget {
    PELK_DECLARE_RECORD_MEMBERS(Gadget)
    PELK_GADGET_FIELDS(PELK_DECLARE_FIELD, PELK_DECLARE_OPTIONAL_FIELD)
};
PELK_DECLARE_RECORD_FUNCTIONS(Gadget)

namespace detail {
PELK_DECLARE_RECORD_CODEC(Gadget)
}

// Counts the implementation objects; a copy can be made to fail.
struct Census {
    static inline int live = 0;
    static inline int made = 0;
    static inline bool failCopies = false;
    Census() { ++live, ++made; }
    Census(const Census&) {
        if (failCopies) throw std::bad_alloc();
        ++live, ++made;
    }
    Census& operator=(const Census&) = delete;
    ~Census() { --live; }
};

class GadgetImpl {
public:
    GadgetImpl() = default;
    GadgetImpl(const GadgetImpl&) = default;
    GadgetImpl& operator=(const GadgetImpl&) = delete;
    virtual ~GadgetImpl() = default;

    Census census;
    PELK_GADGET_FIELDS(PELK_FIELD_MEMBER, PELK_OPTIONAL_MEMBER)
};

#define PELK_RECORD Gadget
PELK_GADGET_FIELDS(PELK_DEFINE_FIELD, PELK_DEFINE_OPTIONAL_FIELD)
#undef PELK_RECORD

}  // namespace vusk::iface::pelk

PELK_FIELD_LIST(vusk::iface::pelk::GadgetImpl, PELK_GADGET_FIELDS)
PELK_DEFINE_RECORD(Gadget)

namespace {

using namespace pelk_test;
using vusk::iface::pelk::Census;
using vusk::iface::pelk::Gadget;
using vusk::iface::pelk::SettingKeys;
using Codec = vusk::iface::pelk::detail::Codec<Gadget>;

Gadget gadget(const std::string& name, int count) {
    Gadget g;
    g.setName(name);
    g.setCount(count);
    return g;
}

class ValueHandle : public testing::Test {
protected:
    void SetUp() override { Census::failCopies = false; }
    void TearDown() override { EXPECT_EQ(Census::live, 0) << "every implementation is released"; }
};

TEST_F(ValueHandle, ACopyIsEqualAndIndependent) {
    Gadget a = gadget("a", 1);
    a.setLabel("l");
    Gadget b(a);
    EXPECT_EQ(a, b);
    b.setCount(2);
    b.clearLabel();
    EXPECT_EQ(a.getCount(), 1);
    EXPECT_EQ(a.getLabel(), "l");
    a.setName("changed");
    EXPECT_EQ(b.getName(), "a");
}

TEST_F(ValueHandle, ACopyMakesOneImplementationAndAMoveNone) {
    Gadget a = gadget("a", 1);
    const int before = Census::made;
    Gadget b(a);
    EXPECT_EQ(Census::made, before + 1);
    Gadget c(std::move(a));
    EXPECT_EQ(Census::made, before + 1);
    EXPECT_EQ(c.getName(), "a");
}

TEST_F(ValueHandle, AMovedFromRecordCanBeAssignedAgain) {
    Gadget a = gadget("a", 1);
    Gadget b(std::move(a));
    EXPECT_EQ(b.getCount(), 1);
    a = gadget("fresh", 3);
    EXPECT_EQ(a.getName(), "fresh");
    Gadget c(std::move(a));
    a = c;
    EXPECT_EQ(a, c);
}

TEST_F(ValueHandle, AMovedFromRecordThrowsInsteadOfBeingUsed) {
    Gadget a = gadget("a", 1);
    Gadget b(std::move(a));
    EXPECT_THROW(a.getName(), std::logic_error);
    EXPECT_THROW(a.setCount(1), std::logic_error);
    EXPECT_THROW(a.hasSize(), std::logic_error);
    EXPECT_THROW(a.toString(), std::logic_error);
    EXPECT_THROW((void)(a == b), std::logic_error);
    EXPECT_THROW((void)(b < a), std::logic_error);
    EXPECT_THROW(Codec::size(a), std::logic_error);
}

TEST_F(ValueHandle, CopyingAMovedFromRecordGivesOneWithoutImplementation) {
    Gadget a;
    Gadget b(std::move(a));
    Gadget copy(a);
    EXPECT_THROW(copy.getName(), std::logic_error);
    Gadget target = gadget("t", 1);
    const int live = Census::live;
    target = a;
    EXPECT_EQ(Census::live, live - 1) << "the target's old implementation is released once";
    EXPECT_THROW(target.getName(), std::logic_error);
    target = b;
    EXPECT_EQ(target.getName(), "");
}

TEST_F(ValueHandle, SelfAssignmentKeepsTheRecord) {
    Gadget a = gadget("self", 4);
    const int made = Census::made;
    Gadget& same = a;
    a = same;
    EXPECT_EQ(Census::made, made) << "a self copy makes no implementation";
    a = std::move(same);
    EXPECT_EQ(a.getName(), "self");
    EXPECT_EQ(a.getCount(), 4);
}

TEST_F(ValueHandle, AFailedCopyAssignmentKeepsTheOldImplementation) {
    Gadget source = gadget("s", 1);
    Gadget target = gadget("t", 2);
    Census::failCopies = true;
    EXPECT_THROW(target = source, std::bad_alloc);
    Census::failCopies = false;
    EXPECT_EQ(target.getName(), "t");
}

TEST_F(ValueHandle, DestroyingAMovedFromRecordReleasesNothing) {
    const int live = Census::live;
    {
        Gadget a;
        Gadget b(std::move(a));
    }
    EXPECT_EQ(Census::live, live);
}

TEST_F(ValueHandle, MovesAreNoexceptSoVectorsMoveTheirRecords) {
    static_assert(std::is_nothrow_move_constructible_v<Gadget>);
    static_assert(std::is_nothrow_move_assignable_v<Gadget>);
    std::vector<Gadget> list(3);
    const int made = Census::made;
    list.reserve(100);
    EXPECT_EQ(Census::made, made);
}

TEST_F(ValueHandle, OptionalFieldsFollowOneSetOfRules) {
    Gadget g;
    EXPECT_FALSE(g.hasSize());
    EXPECT_EQ(g.getOrDefaultSize(7), 7);
    {
        keblog::Capture capture;
        try {
            g.getSize();
            FAIL() << "no exception";
        } catch (const std::bad_cast& e) {
            EXPECT_STREQ(e.what(), "bad cast");
        }
        ASSERT_EQ(capture.size(), 1u);
        EXPECT_EQ(capture.records()[0].message, "Optional not assigned");
        EXPECT_EQ(capture.records()[0].function, "vusk::iface::pelk::Gadget::getSize");
        EXPECT_EQ(capture.records()[0].code, 11504);
    }
    g.setSize(0);
    EXPECT_TRUE(g.hasSize());
    EXPECT_EQ(g.getSize(), 0);
    EXPECT_EQ(g.getOrDefaultSize(7), 0);
    g.setLabel("");
    EXPECT_TRUE(g.hasLabel());
    g.clearLabel();
    g.clearLabel();
    EXPECT_FALSE(g.hasLabel());
    EXPECT_EQ(g.getOrDefaultLabel("d"), "d");
}

TEST_F(ValueHandle, TextFormWalksTheFields) {
    Gadget g = gadget("n", -3);
    EXPECT_EQ(g.toString(), "Gadget; name=n; count=-3; size='none'; label='none'; tags=[]");
    g.setSize(5);
    g.setLabel("");
    g.setTags(SettingKeys{"a", "b c"});
    EXPECT_EQ(g.toString(), "Gadget; name=n; count=-3; size=5; label=; tags=[a, b c]");
    std::ostringstream os;
    os << g;
    EXPECT_EQ(os.str(), g.toString());
    EXPECT_EQ(vusk::iface::pelk::ToString(g), g.toString());
}

TEST_F(ValueHandle, ComparisonIsLexicographicInFieldOrder) {
    // Each pair: the first is less than the second.
    std::vector<std::pair<Gadget, Gadget>> ordered;
    ordered.emplace_back(gadget("B", 9), gadget("a", 0));
    ordered.emplace_back(gadget("a", 9), gadget("ab", 0));
    ordered.emplace_back(gadget("", 9), gadget("\x80", 0));
    ordered.emplace_back(gadget("a", -1), gadget("a", 0));
    Gadget absent = gadget("a", 0);
    Gadget present = absent;
    present.setSize(-100);
    ordered.emplace_back(absent, present);
    Gadget shortTags = absent;
    shortTags.setTags(SettingKeys{"x"});
    Gadget longTags = absent;
    longTags.setTags(SettingKeys{"x", ""});
    ordered.emplace_back(shortTags, longTags);
    for (const auto& [less, more] : ordered) {
        EXPECT_TRUE(less < more) << less << " < " << more;
        EXPECT_FALSE(more < less);
        EXPECT_TRUE(less != more);
        EXPECT_TRUE(less <= more);
        EXPECT_TRUE(more > less);
        EXPECT_TRUE(more >= less);
        EXPECT_FALSE(less == more);
    }
    Gadget cleared = present;
    cleared.clearSize();
    EXPECT_EQ(cleared, absent);
    EXPECT_FALSE(cleared < absent);
    EXPECT_TRUE(cleared <= absent && cleared >= absent);
}

TEST_F(ValueHandle, WireFormWalksTheFieldsWithPresenceBytes) {
    Gadget g = gadget("ab", 1);
    g.setLabel("z");
    const Bytes wire = concat({wireString("ab"), le32(1), {0}, {1}, wireString("z"), le32(0)});
    auto s = emptyStream(wire.size());
    Codec::encode(*s, g, nullptr);
    EXPECT_EQ(s->Bytes(), wire);
    EXPECT_EQ(Codec::size(g), wire.size());
    EXPECT_EQ(Codec::decode(*s, nullptr), g);

    Bytes two = wire;
    two[11] = 2;  // the label's presence byte
    auto decoded = Codec::decode(*streamWith(two), nullptr);
    EXPECT_TRUE(decoded.hasLabel());
    auto again = emptyStream(wire.size());
    Codec::encode(*again, decoded, nullptr);
    EXPECT_EQ(again->Bytes(), wire) << "re-encoded as 1";

    for (std::size_t cut = 0; cut < wire.size(); ++cut) {
        auto shortStream = streamWith(Bytes(wire.begin(), wire.begin() + static_cast<long>(cut)));
        EXPECT_THROW(Codec::decode(*shortStream, nullptr), std::out_of_range) << cut;
    }
}

}  // namespace
