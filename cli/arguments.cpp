/*
 * Turns the words after the program name into an arguments value or a French refusal. --help and
 * --version must stand alone. Otherwise the first word picks encode or decode, and the remaining
 * words are scanned once: options are recognized until "--", and every other word is collected as
 * a file name. After the scan the number of names is checked, and a missing destination is derived
 * from the source through the .cod helpers. help_text builds the usage text around the working
 * file's name.
 */
#include "cli/arguments.h"

#include "engine/cod_names.h"
#include "engine/constants.h"

namespace velsaro::cli {
namespace {

parsed_arguments refuse(std::string message) {
  parsed_arguments result;
  result.error = std::move(message);
  return result;
}

bool is_option(const std::string& word) {
  // A lone "-" is not an option, so it is kept as a file name.
  return word.size() > 1 && word.front() == '-';
}

}  // namespace

parsed_arguments parse_arguments(const std::vector<std::string>& words) {
  // The command must come first: "--password-stdin encode x" is refused as an unknown command.
  if (words.empty()) return refuse("Commande manquante : encode, decode, --help ou --version.");
  const std::string& first = words.front();
  if (first == "--help" || first == "--version") {
    if (words.size() > 1) return refuse("Trop d'arguments après « " + first + " ».");
    parsed_arguments result;
    result.ok = true;
    result.args.what = first == "--help" ? command::help : command::version;
    return result;
  }
  if (first != "encode" && first != "decode") return refuse("Commande inconnue « " + first + " ».");

  arguments args;
  args.what = first == "encode" ? command::encode : command::decode;
  bool password_option_seen = false;
  bool options_ended = false;
  std::vector<std::string> names;
  // Options and names may mix: "encode a --password-stdin b" gives the names a and b.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (options_ended || !is_option(word)) {
      names.push_back(word);
      continue;
    }
    if (word == "--") {
      options_ended = true;
    } else if (word == "--password-file" || word == "--password-stdin") {
      // Any second password option is refused, even a repeat of the same one.
      if (password_option_seen) {
        return refuse("Un seul des choix --password-file et --password-stdin est permis.");
      }
      password_option_seen = true;
      if (word == "--password-stdin") {
        args.password_from = password_source::standard_input;
      } else {
        // The next word is taken as the file name even when it starts with '-', so
        // "--password-file --" names a file called "--".
        if (i + 1 == words.size()) return refuse("--password-file demande un nom de fichier.");
        args.password_from = password_source::file;
        args.password_file = words[++i];
      }
    } else {
      return refuse("Option inconnue « " + word + " ».");
    }
  }
  if (names.empty()) return refuse("Le fichier source manque.");
  // Example: "decode a b c" is refused and names c.
  if (names.size() > 2) return refuse("Trop d'arguments : « " + names[2] + " ».");

  args.source = names[0];
  if (names.size() == 2) {
    args.destination = names[1];
  } else if (args.source.empty()) {
    // No name to derive a destination from: the check reports both names as missing.
  } else if (args.what == command::encode) {
    args.destination = add_cod(args.source);
  } else if (ends_with_cod(args.source)) {
    args.destination = strip_cod(args.source);
  } else {
    return refuse("Le fichier de destination est requis : « " + args.source +
                  " » ne se termine pas par « .cod ».");
  }
  parsed_arguments result;
  result.ok = true;
  result.args = std::move(args);
  return result;
}

std::string help_text() {
  // The text is built from two literal halves joined around F_out_tmp, so that the working file's
  // name appears in the middle.
  return std::string(
             "Utilisation :\n"
             "  velsaro encode [--password-file FICHIER | --password-stdin] SOURCE [DESTINATION]\n"
             "  velsaro decode [--password-file FICHIER | --password-stdin] SOURCE [DESTINATION]\n"
             "  velsaro --help | --version\n"
             "\n"
             "encode chiffre SOURCE dans DESTINATION, par défaut SOURCE suivi de « .cod ».\n"
             "decode déchiffre SOURCE dans DESTINATION, par défaut SOURCE sans son « .cod »\n"
             "(DESTINATION est requise quand SOURCE ne se termine pas par « .cod »).\n"
             "\n"
             "Le mot de passe (1 à 255 caractères Windows-1252) est lu :\n"
             "  --password-file FICHIER  dans FICHIER (tout son contenu, sans la dernière fin "
             "de ligne) ;\n"
             "  --password-stdin         sur l'entrée standard (de même) ;\n"
             "  sinon, il est demandé deux fois au terminal, sans écho.\n"
             "Il n'est jamais lu dans les arguments ni dans l'environnement.\n"
             "\n"
             "Le fichier de travail « ") +
         std::string(F_out_tmp) +
         " » est écrit dans le dossier courant\n"
         "et n'est jamais supprimé.\n"
         "\n"
         "Codes de sortie : 0 terminé ; 1 demande ou mot de passe refusé ; 2 utilisation "
         "incorrecte ;\n"
         "3 erreur d'entrée-sortie ; 4 travail interrompu par le programme.\n";
}

}  // namespace velsaro::cli
