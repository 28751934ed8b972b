#!/usr/bin/env python3
"""Writes the stand-in shell's Java classes from shell_methods.txt.

  make_shell_sources.py TABLE OUTDIR   write one .java file per class, plus ShellQueries.java
  make_shell_sources.py TABLE --list   print the files it would write, relative to OUTDIR
"""
import os
import re
import sys

# Java spellings of JNI field descriptors; object types not listed use their dotted name.
PRIMITIVES = {"Z": "boolean", "B": "byte", "C": "char", "S": "short", "I": "int", "J": "long",
              "F": "float", "D": "double", "V": "void"}
OBJECTS = {"java/lang/String": "String", "java/util/HashMap": "java.util.HashMap<String, String>"}
# How a query's answer text is read, by JNI result type.
ANSWER_READERS = {"Z": "answerBoolean", "I": "answerInt", "Ljava/lang/String;": "answerText"}
GENERATED_PACKAGE = "org/dorva/shell"


class TableError(Exception):
    pass


class Method:
    def __init__(self, line_no, class_name, name, signature, kind, options):
        self.line_no = line_no
        self.class_name = class_name
        self.name = name
        self.signature = signature
        self.kind = kind
        self.params, self.result = parse_signature(signature, line_no)
        self.default = None
        self.hook = False
        for option in options:
            if option == "hook":
                self.hook = True
            elif option.startswith("default="):
                self.default = option[len("default="):]
            else:
                raise TableError(f"line {line_no}: unknown option '{option}'")
        if kind == "native" and (self.hook or self.default is not None):
            raise TableError(f"line {line_no}: a native takes no options")
        if kind == "static" and self.result != "V" and self.default is None:
            raise TableError(f"line {line_no}: the query {name} needs a default=")
        if self.default is not None and self.result not in ANSWER_READERS:
            raise TableError(f"line {line_no}: {name} returns {self.result}, which has no answer")


def parse_signature(signature, line_no):
    match = re.fullmatch(r"\(([^)]*)\)(.+)", signature)
    if not match:
        raise TableError(f"line {line_no}: '{signature}' is not a JNI method signature")
    params, rest = split_descriptors(match.group(1), line_no), split_descriptors(match.group(2), line_no)
    if len(rest) != 1:
        raise TableError(f"line {line_no}: '{signature}' must have one result type")
    return params, rest[0]


def split_descriptors(text, line_no):
    found = []
    pos = 0
    while pos < len(text):
        start = pos
        while text[pos] == "[":
            pos += 1
        if text[pos] == "L":
            end = text.find(";", pos)
            if end < 0:
                raise TableError(f"line {line_no}: unterminated class type in '{text}'")
            pos = end + 1
        elif text[pos] in PRIMITIVES:
            pos += 1
        else:
            raise TableError(f"line {line_no}: unknown type '{text[pos]}' in '{text}'")
        found.append(text[start:pos])
    return found


def java_type(descriptor):
    dims = len(descriptor) - len(descriptor.lstrip("["))
    base = descriptor[dims:]
    if base in PRIMITIVES:
        name = PRIMITIVES[base]
    else:
        inner = base[1:-1]
        name = OBJECTS.get(inner, inner.replace("/", "."))
    return name + "[]" * dims


def java_literal(value, result):
    if value == "null":
        if result.startswith("L") or result.startswith("["):
            return "null"
    elif result == "Z" and value in ("true", "false"):
        return value
    elif result == "I" and re.fullmatch(r"-?\d+", value):
        return value
    elif result == "Ljava/lang/String;":
        return '"' + value.replace("\\", "\\\\").replace('"', '\\"') + '"'
    raise TableError(f"default '{value}' does not fit the result type {result}")


def read_table(path):
    methods = []
    seen = set()
    with open(path, encoding="utf-8") as table:
        for line_no, raw in enumerate(table, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if len(fields) < 4:
                raise TableError(f"line {line_no}: expected class, method, signature and kind")
            class_name, name, signature, kind = fields[:4]
            if kind not in ("static", "native"):
                raise TableError(f"line {line_no}: kind must be static or native, not '{kind}'")
            key = (class_name, name, signature)
            if key in seen:
                raise TableError(f"line {line_no}: {class_name}.{name}{signature} is listed twice")
            seen.add(key)
            methods.append(Method(line_no, class_name, name, signature, kind, fields[4:]))
    queries = {}
    for method in methods:
        if method.default is not None:
            if method.name in queries:
                raise TableError(f"line {method.line_no}: two queries named {method.name} share one answer")
            queries[method.name] = method
    return methods, queries


def classes_of(methods):
    by_class = {}
    for method in methods:
        by_class.setdefault(method.class_name, []).append(method)
    return by_class


def method_source(method):
    params = ", ".join(f"{java_type(p)} a{i}" for i, p in enumerate(method.params))
    args = ", ".join(f"a{i}" for i in range(len(method.params)))
    result = java_type(method.result)
    if method.kind == "native":
        return [f"  public static native {result} {method.name}({params});"]
    record_args = f', {args}' if args else ""
    body = [f'    ShellRecord.record(CLASS, "{method.name}"{record_args});']
    if method.hook:
        body.append(f"    ShellHooks.{method.name}({args});")
    if method.default is not None:
        reader = ANSWER_READERS[method.result]
        literal = java_literal(method.default, method.result)
        body.append(f'    return ShellAnswers.{reader}("{method.name}", {literal});')
    return [f"  public static {result} {method.name}({params}) {{", *body, "  }"]


def class_source(class_name, methods):
    package, _, simple = class_name.rpartition("/")
    lines = ["// Written by host/shell/make_shell_sources.py from shell_methods.txt.",
             f"package {package.replace('/', '.')};", ""]
    records = any(m.kind == "static" for m in methods)
    imports = [name for name, used in (("ShellAnswers", any(m.default is not None for m in methods)),
                                       ("ShellHooks", any(m.hook for m in methods)),
                                       ("ShellRecord", records)) if used]
    if imports and package != GENERATED_PACKAGE:
        lines += [f"import {GENERATED_PACKAGE.replace('/', '.')}.{name};" for name in imports]
        lines.append("")
    lines.append(f"public final class {simple} {{")
    if records:
        lines += [f'  private static final String CLASS = "{class_name}";', ""]
    lines.append(f"  private {simple}() {{}}")
    for method in methods:
        lines.append("")
        lines += method_source(method)
    lines.append("}")
    return "\n".join(lines) + "\n"


def queries_source(queries):
    # The result type of every query, so that an answer that cannot be read is refused when it is set.
    lines = ["// Written by host/shell/make_shell_sources.py from shell_methods.txt.",
             f"package {GENERATED_PACKAGE.replace('/', '.')};", "",
             "final class ShellQueries {",
             "  private ShellQueries() {}", "",
             "  // 'Z', 'I' or 'S' (text); 0 for a method that answers nothing.",
             "  static char resultOf(String method) {",
             "    switch (method) {"]
    for name in sorted(queries):
        kind = {"Z": "Z", "I": "I"}.get(queries[name].result, "S")
        lines.append(f'      case "{name}": return \'{kind}\';')
    lines += ["      default: return 0;", "    }", "  }", "}"]
    return "\n".join(lines) + "\n"


def outputs(methods, queries):
    files = {f"{name}.java": class_source(name, members) for name, members in classes_of(methods).items()}
    files[f"{GENERATED_PACKAGE}/ShellQueries.java"] = queries_source(queries)
    return files


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    table, target = argv[1], argv[2]
    try:
        files = outputs(*read_table(table))
    except (TableError, OSError) as error:
        sys.stderr.write(f"{table}: {error}\n")
        return 1
    if target == "--list":
        print(";".join(sorted(files)))
        return 0
    for relative, text in files.items():
        path = os.path.join(target, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
