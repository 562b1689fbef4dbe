#!/bin/bash
# make package builds a Debian package of what make install lays out, under
# /usr, that names every library its programs link in Depends, carries
# AppStream metadata a software centre accepts, and whose programs run.
# Usage: package_test.sh BUILD_DIR VERSION
set -u
source "$(dirname "$0")/check.sh"
build=$1
version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A package of its own in a scratch folder: the test needs no make package
# before it and leaves build/ as it was.
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" > "$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack builds the package"
    exit 1
fi
packages=("$scratch"/out/*.deb)
deb=${packages[0]}
check "exactly one package" test ${#packages[@]} -eq 1 -a -f "$deb"
check "the package's file name" \
    test "$(basename "$deb")" = "lintara_${version}_$(dpkg --print-architecture).deb"
check "its name" test "$(dpkg-deb -f "$deb" Package)" = lintara
check "its version" test "$(dpkg-deb -f "$deb" Version)" = "$version"

# What is in it: these files, and nothing else.
metainfo=usr/share/metainfo/org.example.lintara.metainfo.xml
expected=(
    usr/bin/lintara
    usr/bin/lintara-clean
    usr/libexec/lintara/lintara-clipboard-keeper
    usr/share/applications/lintara.desktop
    usr/share/man/man1/lintara-clean.1
    "$metainfo"
)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/lintara.png")
done
# dpkg-deb -c lists "./path"; the file name is the last field.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $NF); print $NF }' | sort > "$scratch/files"
printf '%s\n' "${expected[@]}" | sort > "$scratch/expected"
check "the package holds exactly the expected files" diff "$scratch/expected" "$scratch/files"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
programs=(usr/bin/lintara usr/bin/lintara-clean usr/libexec/lintara/lintara-clipboard-keeper)
for program in "${programs[@]}"; do
    check "$program is executable" test -x "$root/$program"
    check "$program is stripped" bash -c "file -b '$root/$program' | grep -q ', stripped'"
done

# Depends comes from dpkg-shlibdeps: the package of every library a program
# links is in it, with the lowest version that has the symbols it uses.
depends=$(dpkg-deb -f "$deb" Depends)
check "Depends names Qt's widgets with a version" grep -qE '(^|, )libqt6widgets6 \(>= [0-9]' <<< "$depends"
owner_of() {
    local path real candidate
    path=$1
    real=$(realpath "$path")
    # ldd gives the loader's path and dpkg knows the one the package ships;
    # with /lib a link to /usr/lib the two can differ by /usr.
    for candidate in "$path" "/usr$path" "${path#/usr}" "$real" "${real#/usr}"; do
        if dpkg -S "$candidate" > "$scratch/owner" 2> /dev/null; then
            sed -E 's/:.*//; s/, .*//' "$scratch/owner" | head -1
            return
        fi
    done
}
for program in "${programs[@]}"; do
    for library in $(readelf -d "$root/$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p'); do
        path=$(ldd "$root/$program" | awk -v so="$library" '$1 == so { print $3 }')
        owner=$(owner_of "$path")
        check "$program's $library comes from a package ($owner)" test -n "$owner"
        check "Depends names $owner for $program's $library" grep -qE "(^|, )${owner//+/\\+}( |,|$)" <<< "$depends"
    done
done

# The AppStream metadata: valid on its own and against the installed tree
# (its launchable desktop entry must be there).
check "the metainfo file is valid" appstreamcli validate --no-net "$root/$metainfo"
check "the installed tree is valid" appstreamcli validate-tree --no-net "$root"
appstream_field() {
    python3 - "$root/$metainfo" "$1" << 'EOF'
import sys
import xml.etree.ElementTree as ET
lang = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(sys.argv[1]).getroot()
query = sys.argv[2]
if query == "release":
    print(component.find("releases/release").get("version"))
elif query == "binaries":
    print("\n".join(binary.text for binary in component.findall("provides/binary")))
elif query.endswith("@zh-TW"):
    tag = query.split("@")[0]
    print("\n".join(e.text for e in component.findall(tag) if e.get(lang) == "zh-TW"))
else:
    print(component.find(query).text)
EOF
}
check "the newest release is this version" test "$(appstream_field release)" = "$version"
check "it has a Chinese name" test -n "$(appstream_field name@zh-TW)"
check "and a Chinese summary" test -n "$(appstream_field summary@zh-TW)"
check "it launches the installed desktop entry" test -f "$root/usr/share/applications/$(appstream_field launchable)"
for binary in $(appstream_field binaries); do
    check "the binary $binary it provides is installed" test -x "$root/usr/bin/$binary"
done

# The programs in the package run from where it puts them.
check "the packaged lintara-clean gives its version" \
    test "$("$root/usr/bin/lintara-clean" --version)" = "lintara-clean $version"
check "the packaged lintara-clean cleans" \
    bash -c "printf '> > 這一行很長這一行很長\n> > 尾巴\n' | '$root/usr/bin/lintara-clean' | grep -qx '這一行很長這一行很長尾巴'"
report
