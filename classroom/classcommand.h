// SPDX-License-Identifier: MIT
// The command line's class commands, run by the window program (they need
// Qt's network), so that rsa-demo's other commands start without Qt:
//   rsa-demo class host [--name NAME] [--port P] [--code CODE] [--eve]
//   rsa-demo class join URL --code CODE --name NAME [--modulus N --key E] [--eve]
//   rsa-demo class find [--seconds S]
#ifndef CLASSROOM_CLASSCOMMAND_H
#define CLASSROOM_CLASSCOMMAND_H

// RunClassCommand(argc, argv): argv[1] is "class". The exit status: host 0
// when ended by SIGINT or SIGTERM; join 0 when the class ended, 1 when
// refused or no class was reached; every command 2 on a usage error.
int RunClassCommand(int argc, char* argv[]);

#endif
