// An instance of the program reduced to its instance registry: it opens the
// block at start and then follows commands read from its standard input,
// one per line ("register", "unregister", "exit"), answering each with a
// line: "done <command>", or for a registration that did not happen "alone
// <why>". It has no close-request listener, so to "-stop" it is a slot that
// cannot be reached.
#include "platform/InstanceRegistry.h"
#include "platform/PlatformError.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using namespace quorvix;

int main()
{
    std::unique_ptr<InstanceRegistry> instances;
    try {
        instances = std::make_unique<InstanceRegistry>();
    } catch (const PlatformError &error) {
        std::printf("error %s\n", qPrintable(error.message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "register") {
            const QString problem = instances->registerInstance();
            if (!problem.isEmpty()) {
                std::printf("alone %s\n", qPrintable(problem));
                std::fflush(stdout);
                continue;
            }
        } else if (command == "unregister")
            instances->unregisterInstance();
        else if (command == "exit")
            break;
        std::printf("done %s\n", command.c_str());
        std::fflush(stdout);
    }
    return 0; // the registry's end removes the entry
}
