/*
 * Parses the command line and hands control to one mode: the simulator, a single simulated run,
 * the save or analytics command, or else the game. The exit code is 2 for a command line that does
 * not parse and 1 for an exception caught here; otherwise the chosen branch decides it.
 */
#include <iostream>

#include "app/App.hpp"
#include "app/CommandLine.hpp"
#include "commands/AnalyticsCommand.hpp"
#include "commands/SaveCommand.hpp"
#include "commands/SimulateCommand.hpp"
#include "sim/SimulateCommandLine.hpp"

int main(int argc, char** argv) {
    auto parsed = game::CommandLine::parse(argc, argv);
    if (auto* error = std::get_if<game::CommandLine::Error>(&parsed)) {
        std::cerr << "deadrise: " << error->message << "\n" << game::CommandLine::usageHint() << "\n";
        return 2;
    }
    try {
        const auto& options = std::get<game::Options>(parsed);
        // Has to come before the plain simulate branch, which does not look at help and would
        // start the runs.
        if (options.simulate && options.help) {
            std::cout << game::SimulateCommandLine::usage();
            return 0;
        }
        if (options.simulate)
            return game::SimulateCommand(game::App::SimulatorHost()).Simulate(*options.simulate, std::cout, std::cerr);
        if (options.simulateRun)
            return game::SimulateCommand(game::App::SimulatorHost()).PlayRun(*options.simulateRun, std::cout);
        // When help is asked for, save and analytics are passed over and App gets the options
        // instead.
        if (options.save && !options.help)
            return game::SaveCommand(*options.save, options.dataDirectory).run(std::cout, std::cerr);
        if (options.analytics && !options.help)
            return game::AnalyticsCommand(options.dataDirectory).run(std::cout, std::cerr);
        game::App app(options);
        return app.run();
    } catch (const std::exception& error) {
        // Whatever escaped is still said in one line, never as a crash.
        std::cerr << "deadrise: " << error.what() << "\n";
        return 1;
    }
}
