#include "scenes/shop/furniture/Furniture.h"
#include "scenes/shop/furniture/FurnitureKit.h"

// The cash counter. Its long axis is z; customers queue on its +x side and the cashier stands on its -x side.
namespace foil::furniture
{

namespace
{

constexpr Vec3 kSize{0.72f, 0.96f, 1.9f};
constexpr float kTop = 0.05f;

void AddTill(MeshBuilder& model, Vec3 base)
{
    constexpr Color kCase = Rgb(0x3A4150);
    constexpr Color kScreen = Rgb(0x6FE0D2);
    model.Paint(kCase).Gloss(0.5f).Box(base + Vec3(0, 0.06f, 0), {0.36f, 0.12f, 0.4f}, 0.02f);
    // The drawer's front faces the cashier.
    model.Paint(kCase.Scaled(1.3f)).Box(base + Vec3(-0.17f, 0.04f, 0), {0.03f, 0.05f, 0.3f}, 0.008f);
    model.Paint(kBrass).Box(base + Vec3(-0.19f, 0.045f, 0), {0.01f, 0.015f, 0.08f});
    // Keys, and a screen on a stalk that the customer can read too.
    model.Paint(kCream);
    for (int row = 0; row < 3; ++row)
        for (int key = 0; key < 4; ++key)
            model.Box(base + Vec3(-0.1f + 0.05f * static_cast<float>(row), 0.125f, -0.09f + 0.06f * key),
                      {0.035f, 0.012f, 0.045f}, 0.004f);
    model.Paint(kCase).Cylinder(base + Vec3(0.1f, 0.12f, 0.1f), base + Vec3(0.1f, 0.33f, 0.1f), 0.015f);
    model.At(base + Vec3(0.1f, 0.37f, 0.1f), Euler(0, 90, 0), [&] {
        model.Paint(kCase).Box({}, {0.26f, 0.16f, 0.03f}, 0.01f);
        model.Paint(kScreen).Glow(0.8f).Quad({0, 0, -0.016f}, {0.22f, 0.12f});
        model.Glow(0);
    });
}

void AddScanner(MeshBuilder& model, Vec3 middle)
{
    // A glass window set into the top, lit red, where goods are passed over.
    model.Paint(kIron).Gloss(0.6f).Box(middle, {0.32f, 0.012f, 0.3f}, 0.004f);
    model.Paint(Rgb(0xFF5A4E)).Glow(0.9f).Box(middle + Vec3(0, 0.007f, 0), {0.22f, 0.004f, 0.02f});
    model.Glow(0);
}

MeshPtr BuildModel()
{
    MeshBuilder model;
    const float body = kSize.y - kTop;
    // The cabinet, with a coloured panel on the customers' side and a kick plate.
    model.Gloss(0.25f)
        .Gradient(kWalnut.Scaled(0.85f), kWalnut)
        .Box({0, body / 2, 0}, {kSize.x - 0.06f, body, kSize.z - 0.06f}, 0.015f);
    model.Paint(kTeal).Gloss(0.3f).Box({kSize.x / 2 - 0.025f, body / 2 + 0.06f, 0},
                                       {0.02f, body - 0.22f, kSize.z - 0.2f}, 0.008f);
    model.Paint(kBrass).Gloss(0.7f);
    for (const float y : {0.2f, body - 0.1f})
        model.Box({kSize.x / 2 - 0.012f, y, 0}, {0.012f, 0.018f, kSize.z - 0.24f});
    model.Paint(kDarkWalnut).Box({0, 0.04f, 0}, {kSize.x - 0.1f, 0.08f, kSize.z - 0.1f});
    // The top overhangs on the customers' side.
    model.Paint(Rgb(0xE9DFCF))
        .Gloss(0.55f)
        .Box({0.02f, kSize.y - kTop / 2, 0}, {kSize.x + 0.04f, kTop, kSize.z}, 0.012f);
    // Cubbies for bags on the cashier's side.
    model.Paint(kDarkWalnut.Scaled(0.8f));
    for (const float z : {-0.5f, 0.1f})
        model.Box({-kSize.x / 2 + 0.02f, 0.45f, z}, {0.02f, 0.4f, 0.5f});

    AddTill(model, {-0.12f, kSize.y, 0.55f});
    AddScanner(model, {0.05f, kSize.y, -0.15f});
    return model.Build();
}

} // namespace

void AddCounterTemplate(std::vector<ObjectData>& rows)
{
    const MeshPtr model = BuildModel();
    const auto build = [model](Object& root) -> InteractableObject& {
        // TODO(customers): the counter's rules, InteractableCashierCounter, with its points, screens and drawer
        InteractableObject& counter = root.Add<InteractableObject>();
        counter.m_ObjectType = EObjectType::CashCounter;
        counter.m_IsGenericObject = true;
        FitPiece(counter, model, kSize);
        return counter;
    };
    rows.push_back({"Checkout Counter", EObjectType::CashCounter, {"CashCounter", build}});
}

} // namespace foil::furniture
