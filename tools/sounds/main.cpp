// Renders one file of sound recipes to WAV files. The build runs it for each `.sounds` file that changed.

#include "Recipe.h"
#include "Render.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path)
{
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot be read");
    return (std::ostringstream() << file.rdbuf()).str();
}

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(fs::absolute(path).parent_path());
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + path.string());
}

/// A renamed sound must not stay behind under its old name.
void RemoveListed(const fs::path& folder, const fs::path& list)
{
    std::ifstream names(list);
    for (std::string name; std::getline(names, name);)
        fs::remove(folder / name);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: render-sounds RECIPES OUTPUT_FOLDER LIST_OF_OUTPUTS\n";
        return 2;
    }
    try {
        const std::vector<sounds::Recipe> recipes = sounds::ParseRecipes(Read(argv[1]));
        const fs::path folder = argv[2];
        RemoveListed(folder, argv[3]);
        std::string list;
        for (const sounds::Recipe& recipe : recipes) {
            Write(folder / (recipe.name + ".wav"), sounds::EncodeWav(sounds::Render(recipe)));
            list += recipe.name + ".wav\n";
        }
        Write(argv[3], list);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
