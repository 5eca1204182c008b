#pragma once

#include "bake/models/RecipeBook.h"
#include "engine/render/MeshBuilder.h"

namespace foil
{

// Carries out one model's recipe. Its prints are added to the book's atlas on the way.
class Modeller
{
public:
    // With the far meshes that the model asks for. Throws std::runtime_error, naming file and line.
    static MeshPtr Build(RecipeBook& book, const RecipeBook::Model& model);

private:
    // Each look leaves out more than the one before. A far look has no `near` blocks and no bevels, and halves the
    // sides of round shapes; the farthest has a third of their sides and none of the smallest shapes; a speck, seen
    // from across the shop, a quarter of them and nothing under a few centimetres.
    enum class Look
    {
        Near,
        Far,
        Farthest,
        Speck,
    };

    Modeller(RecipeBook& book, const RecipeBook::Model& model, Look look);

    void Run(const std::vector<Statement>& statements, Variables variables);
    // Each returns whether the verb was one of its own.
    bool SetBrush(const std::string& verb, const Arguments& arguments, const Variables& variables);
    bool AddShape(const std::string& verb, const Arguments& arguments, const Variables& variables);
    bool RunBlock(const Statement& statement, const Arguments& arguments, const Variables& variables);
    void CallPart(const std::string& name, const Arguments& arguments, Variables variables);

    void AddBox(const Arguments& arguments, const Variables& variables);
    void AddDie(Vec3 center, float radius, const std::string& print, Variables variables);
    Rect Print(const std::string& name, Variables variables);
    bool IsFar() const { return m_Look != Look::Near; }
    float Bevel(float width) const { return IsFar() ? 0 : width; }
    int SidesFor(int sides) const;

    RecipeBook& m_Book;
    const RecipeBook::Model& m_Model;
    Look m_Look;
    int m_Depth = 0;
    MeshBuilder m_Builder;
};

} // namespace foil
