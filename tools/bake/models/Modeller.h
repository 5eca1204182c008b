#pragma once

#include "bake/models/RecipeBook.h"
#include "engine/render/MeshBuilder.h"

namespace foil
{

// Carries out one model's recipe. Its prints are added to the book's atlas on the way.
class Modeller
{
public:
    // With its far mesh, if the model asks for one. Throws std::runtime_error, naming file and line.
    static MeshPtr Build(RecipeBook& book, const RecipeBook::Model& model);

private:
    Modeller(RecipeBook& book, const RecipeBook::Model& model, bool isFar);

    void Run(const std::vector<Statement>& statements, Variables variables);
    // Each returns whether the verb was one of its own.
    bool SetBrush(const std::string& verb, const Arguments& arguments, const Variables& variables);
    bool AddShape(const std::string& verb, const Arguments& arguments, const Variables& variables);
    bool RunBlock(const Statement& statement, const Arguments& arguments, const Variables& variables);
    void CallPart(const std::string& name, const Arguments& arguments, Variables variables);

    void AddBox(const Arguments& arguments, const Variables& variables);
    void AddDie(Vec3 center, float radius, const std::string& print, Variables variables);
    Rect Print(const std::string& name, Variables variables);
    float Bevel(float width) const { return m_IsFar ? 0 : width; }

    RecipeBook& m_Book;
    const RecipeBook::Model& m_Model;
    bool m_IsFar;
    int m_Depth = 0;
    MeshBuilder m_Builder;
};

} // namespace foil
