# Sourced by ./test and ./run: installs the Debian packages the build needs,
# only those missing, and only as root; otherwise names the one command to run.
rsa_ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null || return 1
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    return 1
  fi
}

RSA_PACKAGES=(g++ cmake make libgtest-dev libbenchmark-dev qt6-base-dev fonts-dejavu-core fonts-freefont-ttf)
